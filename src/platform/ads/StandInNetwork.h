#pragma once

#include "platform/CallQueue.h"

#include <functional>
#include <string>
#include <vector>

namespace tarnvale {

class HouseVideo;

enum class AdBehaviour {
    /// Loads and shows.
    Fill,
    /// Every load fails. A video already loaded still shows.
    Empty,
    /// A load takes kSlowLoadSeconds.
    Slow,
    /// Loads, and fails at showing.
    Fail,
};

/// An ad network that needs no server: it loads at its own pace and plays the house video.
class StandInNetwork {
public:
    static constexpr float kLoadSeconds = 0.5f;
    /// Starting up takes as long as a load.
    static constexpr float kStartSeconds = kLoadSeconds;
    static constexpr float kSlowLoadSeconds = 30;

    /// Also holds for loads that are under way.
    AdBehaviour behaviour = AdBehaviour::Fill;
    /// US dollars for one impression.
    double revenue;

    /// What the game has asked of it so far.
    struct Requests {
        int initializations = 0;
        int loads = 0;
        int shows = 0;
        /// Times that the primary network's rewarded handlers were set.
        int handlerSubscriptions = 0;
        /// Such as "doNotSell=false", in order.
        std::vector<std::string> consent;
    } requests;

    void Pump(float unscaledSeconds);

protected:
    static constexpr const char* kNoFill = "No video is available";

    struct Showing {
        std::function<void()> opened;
        std::function<void(const std::string& error)> failed;
        std::function<void()> rewarded;
        std::function<void()> closed;
        /// Reports the reward a few frames after the close, not just before it.
        bool rewardLate = false;
    };

    StandInNetwork(HouseVideo& screen, double revenue) : revenue(revenue), screen(screen) {}
    ~StandInNetwork() = default;

    void Load(std::function<void(bool filled)> done);
    void Show(bool loaded, Showing showing);
    void Post(std::function<void()> call) { answers.Post(std::move(call)); }
    void PostAfter(float seconds, std::function<void()> call);

private:
    struct PendingLoad {
        float seconds;
        std::function<void(bool)> done;
    };
    struct Delayed {
        float secondsLeft;
        std::function<void()> call;
    };

    void ReportClose(const Showing& showing, bool rewardEarned);
    void PostAfterFrames(int frames, std::function<void()> call);

    HouseVideo& screen;
    std::vector<PendingLoad> pendingLoads;
    std::vector<Delayed> delayed;
    CallQueue answers;
};

} // namespace tarnvale
