/*
 * Hands a component's switch to the life cycle, and its sequences and timed calls to the
 * scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/LifeCycle.h"
#include "engine/time/Scheduler.h"

namespace tarnvale {

void Component::SetEnabled(bool value) {
    enabled = value;
    LifeCycle::Current().Refresh(*this);
}

Timer Component::Run(Sequence sequence) {
    if (!owner->IsActive())
        return {};
    // The sequence is started with the current round. `StopSequences` raises that counter, which
    // sets earlier sequences apart from later ones.
    return Scheduler::Current().Start(*this, sequenceRound, std::move(sequence));
}

Timer Component::After(float seconds, std::function<void()> call) {
    return Scheduler::Current().Call(*this, seconds, std::nullopt, std::move(call));
}

Timer Component::Every(float firstAfter, float interval, std::function<void()> call) {
    return Scheduler::Current().Call(*this, firstAfter, interval, std::move(call));
}

} // namespace tarnvale
