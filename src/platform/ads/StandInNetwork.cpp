/*
 * Simulates an ad network by time alone. Loads and delayed calls age in Pump, and what falls due
 * goes through one queue, so the game's handlers run from Pump and not inside the call that asked.
 * A showing ends when the screen is closed, which queues the reward, if earned, and then the
 * close.
 */
#include "platform/ads/StandInNetwork.h"

#include "platform/ads/HouseVideo.h"

namespace tarnvale {
namespace {

constexpr int kLateRewardFrames = 3;

} // namespace

void StandInNetwork::Pump(float unscaledSeconds) {
    // Chosen anew at each pump: after a switch from Slow to Fill, a load that has waited 2 seconds
    // is due at once.
    const float loadSeconds = behaviour == AdBehaviour::Slow ? kSlowLoadSeconds : kLoadSeconds;
    const auto isDue = [&](const PendingLoad& load) { return load.seconds >= loadSeconds; };
    for (PendingLoad& load : pendingLoads) {
        load.seconds += unscaledSeconds;
        if (isDue(load))
            Post(std::bind_front(load.done, behaviour != AdBehaviour::Empty));
    }
    // The same test posts and erases, so a load is answered once.
    std::erase_if(pendingLoads, isDue);
    for (Delayed& call : delayed)
        if ((call.secondsLeft -= unscaledSeconds) <= 0)
            Post(call.call);
    std::erase_if(delayed, [](const Delayed& call) { return call.secondsLeft <= 0; });
    // Runs last, because an answer may start a new load or delayed call, which would grow the
    // lists while they are walked above.
    answers.Pump();
}

void StandInNetwork::PostAfter(float seconds, std::function<void()> call) {
    delayed.push_back({seconds, std::move(call)});
}

void StandInNetwork::Load(std::function<void(bool)> done) {
    ++requests.loads;
    pendingLoads.push_back({0, std::move(done)});
}

void StandInNetwork::Show(bool loaded, Showing showing) {
    ++requests.shows;
    // The screen is shared, so a video of the other network makes this showing fail too.
    if (!loaded || behaviour == AdBehaviour::Fail || screen.IsShowing()) {
        Post(std::bind_front(showing.failed, "The video could not be shown"));
        return;
    }
    Post(showing.opened);
    screen.Play(
        [this, showing = std::move(showing)](bool rewardEarned) { ReportClose(showing, rewardEarned); });
}

// The reward waits for the close, so that the player sees it arrive.
void StandInNetwork::ReportClose(const Showing& showing, bool rewardEarned) {
    if (rewardEarned)
        PostAfterFrames(showing.rewardLate ? kLateRewardFrames : 0, showing.rewarded);
    Post(showing.closed);
}

// Each step takes one pump, since a call posted during a pump waits for the next. With 3 frames,
// the close runs in the first pump and the reward in the fourth.
void StandInNetwork::PostAfterFrames(int frames, std::function<void()> call) {
    if (frames == 0)
        Post(std::move(call));
    else
        Post([this, frames, call] { PostAfterFrames(frames - 1, call); });
}

} // namespace tarnvale
