/*
 * Counts down in memory and converts the time left to and from a stored start moment, so that time
 * away counts when it is read back. The time left changes only through SetTimer, which keeps the
 * whole seconds in step and marks the time as unsaved. Update does nothing while canClaim is set.
 */
#include "progression/timers/PersistedCountdown.h"

#include "core/time/DateText.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"
#include "platform/Platform.h"

#include <limits>

namespace tarnvale {
namespace {

/// Every length is set from whole seconds, so a stored one beyond them is damage.
constexpr auto kLongestLength = static_cast<float>(std::numeric_limits<int>::max());

} // namespace

PersistedCountdown::PersistedCountdown(std::string dateKey, std::string lengthKey, float seconds)
    : storedStart(std::move(dateKey)), storedLength(std::move(lengthKey), seconds), length(seconds) {}

void PersistedCountdown::SaveTimer() {
    if (!std::exchange(hasUnsavedTime, false))
        return;
    // With a length of 100 s and 30 s left, the stored start is 70 s before now.
    storedStart.Set(DateText::RoundTrip(Platform::Current().clock.Now() + (timer - SecondsToTicks(length))));
    storedLength.Set(length);
}

bool PersistedCountdown::InitializeTimer() {
    // The length comes first, because both ways of finding the time left depend on it.
    if (storedLength.Exists())
        length = storedLength.GetWithin(0, kLongestLength);

    const std::string startText = storedStart.Get();
    if (startText.empty()) {
        Rewind();
        return true;
    }
    const std::optional<Moment> start = DateText::ParseRoundTrip(startText);
    if (!start) {
        ReportUnreadable(storedStart.Key());
        // Lets the next save replace the unreadable date.
        hasUnsavedTime = true;
        return false;
    }
    // A start 80 s ago with a length of 100 s leaves 20 s.
    SetTimer(*start - Platform::Current().clock.Now() + SecondsToTicks(length));
    return true;
}

void PersistedCountdown::DeleteKeys() const {
    storedStart.Delete();
    storedLength.Delete();
}

void PersistedCountdown::Update() {
    if (canClaim)
        return;
    SetTimer(timer - SecondsToTicks(Time::Delta()));
    if (timer <= Ticks::zero()) {
        // Set before the call, so that OnRanOut can clear it to begin another run.
        canClaim = true;
        OnRanOut();
    }
    ShowTime();
}

void PersistedCountdown::OnFocus(bool hasFocus) {
    if (!hasFocus || IsRunning())
        SaveOrRestore(!hasFocus);
}

PersistedCountdown::Dial PersistedCountdown::Left() const {
    const int seconds = std::max(remainingTime, 0);
    // 3725 s gives 1, 2 and 5.
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

void PersistedCountdown::SetLength(float seconds) {
    length = seconds;
    storedLength.Set(seconds);
}

void PersistedCountdown::Rewind() {
    SetTimer(SecondsToTicks(length));
}

void PersistedCountdown::SaveOrRestore(bool isLeaving) {
    if (isLeaving)
        SaveTimer();
    else
        InitializeTimer();
}

void PersistedCountdown::SetTimer(Ticks left) {
    timer = left;
    hasUnsavedTime = true;
    remainingTime = SaturateToInt(TotalSeconds(left));
}

} // namespace tarnvale
