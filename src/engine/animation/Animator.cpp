/*
 * Plays one clip at a time as a small state machine. Each frame, Animate follows the first
 * transition that matches, then spends the frame's seconds in PlayOn, stop by stop, and poses the
 * result. Play, Restart and Enter only move the position; the picture follows with the next Pose.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

#include <stdexcept>

namespace tarnvale {
namespace {

/// Far beyond any boost; it only keeps a wild speed from hanging the frame.
constexpr int kMostStopsInFrame = 2000;

} // namespace

Animator& Animator::AddState(Clip clip) {
    clips.push_back(std::move(clip));
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

void Animator::Play(std::string_view name) {
    // Transitions rely on this check: their condition can hold for many frames without starting
    // the clip over.
    if (const std::size_t index = IndexOf(name); index != current)
        Enter(index);
}

void Animator::Restart(std::string_view name) {
    Enter(IndexOf(name));
}

const std::string& Animator::State() const {
    return clips.at(current).name;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (const auto known = parameters.find(parameter); known != parameters.end())
        known->second = value;
    else
        parameters.emplace(parameter, value);
}

bool Animator::GetBool(std::string_view parameter) const {
    const auto known = parameters.find(parameter);
    return known != parameters.end() && known->second;
}

void Animator::OnEnable() {
    Pose();
}

void Animator::Animate() {
    if (clips.empty())
        return;
    // Comes before the check of finished, so that a parameter can still lead out of a clip that
    // has ended.
    FollowTransitions();
    if (finished)
        return;
    float seconds = speed * Time::Delta();
    // An event may disable the animator, hence IsRunning. Seconds left when the cap is reached are
    // dropped.
    for (int stops = 0; seconds > 0 && !finished && IsRunning() && stops < kMostStopsInFrame; ++stops)
        seconds = PlayOn(seconds);
    Pose();
}

void Animator::OnDisable() {
    if (!Owner().IsActive())
        Enter(0);
}

std::size_t Animator::IndexOf(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    if (clip == clips.end())
        throw std::invalid_argument("No animation state is called " + std::string(name));
    return clip - clips.begin();
}

void Animator::Enter(std::size_t index) {
    current = index;
    nextEvent = 0;
    time = 0;
    finished = false;
}

void Animator::FollowTransitions() {
    // The first match ends the search, even if it leads to the state already playing. A parameter
    // never set counts as false.
    for (const Transition& transition : transitions)
        if ((transition.from.empty() || transition.from == State()) &&
            GetBool(transition.parameter) == transition.value)
            return Play(transition.to);
}

/// Plays up to the next event or the clip's end, and returns the seconds that are left.
float Animator::PlayOn(float seconds) {
    const Clip& clip = clips[current];
    const bool hasEvent = nextEvent < clip.events.size();
    const float stop = hasEvent ? clip.events[nextEvent].at : 1;
    // For a clip of 2 seconds at 0.25 with an event at 0.75, this is 1 second. Given 0.4, time
    // becomes 0.45; given 1.5, the event fires and 0.5 is left.
    const float needed = (stop - time) * clip.seconds;
    if (seconds < needed) {
        time += seconds / clip.seconds;
        return 0;
    }

    time = stop;
    if (hasEvent) {
        Pose();
        // nextEvent moves on before the call, so a callback that changes the state keeps the
        // position that Enter gave it.
        Errors::Guard(this, clip.events[nextEvent++].call);
    } else if (clip.loops) {
        Enter(current);
    } else if (!clip.next.empty()) {
        Pose();
        Restart(clip.next);
    } else {
        finished = true;
    }
    return seconds - needed;
}

void Animator::Pose() const {
    if (!clips.empty() && clips[current].pose)
        clips[current].pose(time);
}

} // namespace tarnvale
