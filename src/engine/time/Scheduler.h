#pragma once

#include "engine/core/Ambient.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tarnvale {

/// A timed call or a sequence that is waiting.
struct Task {
    Ref<Component> owner;
    std::function<void()> call = {};
    std::optional<float> interval = {};
    std::optional<Sequence> sequence = {};
    unsigned sequenceRound = 0;

    double due = 0;
    std::uint64_t earliestFrame = 0;
    bool atEndOfFrame = false;
    bool ended = false;

    bool IsLive() const;
};

/// Runs timed calls and resumes sequences, in the order in which they fall due.
class Scheduler : public Ambient<Scheduler> {
public:
    Timer Call(Component& owner, float seconds, std::optional<float> interval, std::function<void()> call);
    Timer Start(Component& owner, unsigned sequenceRound, Sequence sequence);

    void RunTimed() { RunDue(false); }
    void RunEndOfFrame() { RunDue(true); }

private:
    void RunDue(bool atEndOfFrame);
    static void Fire(Task& task);
    static void Resume(Task& task);

    std::vector<std::shared_ptr<Task>> tasks;
    std::vector<Task*> dueNow;
};

} // namespace tarnvale
