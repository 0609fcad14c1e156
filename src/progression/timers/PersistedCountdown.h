#pragma once

#include "core/state/Stored.h"
#include "engine/scene/Component.h"
#include "platform/Clock.h"

namespace tarnvale {

/// A countdown that goes on while the game is away. It runs in memory, and stores its full length and the
/// moment at which a countdown of that length would have begun. Each kind says when it saves and restores.
class PersistedCountdown : public Component {
public:
    /// The time left, which may be below zero.
    Ticks timer{0};
    /// `timer` in whole seconds.
    int remainingTime = 0;
    /// It is stopped: finished, or never started.
    bool canClaim = true;

    /// Writes only if the countdown has moved since its last save. It stands still in the background, so
    /// saving it again at a quit from there would give the time away back.
    void SaveTimer();
    /// Takes the time left from the store; with none stored it is the full length. An unreadable date is
    /// reported, leaves the time as it was and gives false.
    bool InitializeTimer();
    void DeleteKeys() const;

    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override { SaveTimer(); }
    void OnDisable() override { SaveTimer(); }

protected:
    PersistedCountdown(std::string dateKey, std::string lengthKey, float seconds);

    /// The components of the time left, never below zero. The hours go on past a day.
    struct Dial {
        int hours, minutes, seconds;
    };
    Dial Left() const;

    float Length() const { return length; }
    /// Writes the length's key at once.
    void SetLength(float seconds);
    /// Puts the full length on the clock.
    void Rewind();
    void SaveOrRestore(bool isLeaving);

    /// Called in the frame in which the time runs out, with the countdown already stopped.
    virtual void OnRanOut() = 0;
    /// Called in each frame in which it runs.
    virtual void ShowTime() {}

    bool hasUnsavedTime = false;

private:
    void SetTimer(Ticks left);

    StoredText storedStart;
    StoredFloat storedLength;
    float length;
};

} // namespace tarnvale
