#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tarnvale {

/// Tells whether the device is online. Answers are polled, and change only between frames.
class Network {
public:
    enum class Reachability { None, CarrierData, LocalNetwork };

    struct PingState {
        /// Stays false if no answer comes.
        bool done = false;
        float milliseconds = 0;
    };
    /// Dropping it ends the probe.
    using Probe = std::shared_ptr<const PingState>;

    struct LookupState {
        bool done = false;
        /// Empty if the look-up failed.
        std::vector<std::string> addresses{};
        std::string error{};
    };
    using Lookup = std::shared_ptr<const LookupState>;

    virtual ~Network() = default;

    virtual Reachability CurrentReachability() const = 0;
    /// With an empty address there is nothing to probe, and any reachability counts as an answer.
    virtual Probe Ping(const std::string& address) = 0;
    virtual Lookup LookUp(const std::string& hostName) = 0;

    /// Takes in the answers that have come. The platform calls it once a frame.
    virtual void Pump(float unscaledSeconds) = 0;
};

} // namespace tarnvale
