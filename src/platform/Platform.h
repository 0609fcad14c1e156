#pragma once

namespace tarnvale {

class AdScreen;
class Analytics;
class Audio;
class Clock;
class Device;
class Http;
class Network;
class PrimaryAdNetwork;
class Reminders;
class SecondAdNetwork;
class Store;
struct Config;

/// Everything that the game asks of the machine it runs on. Include the header of the part you use.
struct Platform {
    Store& store;
    Clock& clock;
    Audio& audio;
    Http& http;
    Network& network;
    Device& device;
    Analytics& analytics;
    Reminders& reminders;
    PrimaryAdNetwork& primaryAds;
    SecondAdNetwork& secondAds;
    AdScreen& adScreen;
    const Config& config;

    class Scope;

    /// The platform of the newest living scope. Throws std::logic_error if there is none.
    static Platform& Current();
};

/// Makes a platform the current one for as long as it lives.
class Platform::Scope {
public:
    explicit Scope(const Platform& platform);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Platform platform;
};

} // namespace tarnvale
