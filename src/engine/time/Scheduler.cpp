/*
 * Keeps timed calls and waiting sequences in one list and runs those that are due, in two kinds of
 * pass: timed, and end of frame. A sequence goes back to waiting after each run, with a new due
 * time taken from the wait it stopped at. Ended tasks stay in the list until an end-of-frame pass
 * has run its calls, so the raw pointers in `dueNow` hold throughout a pass.
 */
#include "engine/time/Scheduler.h"

#include "engine/time/Time.h"

namespace tarnvale {
namespace {

/// Sixty frames of a sixtieth must count as a second, however they were rounded.
constexpr double kRoundingSlack = 1e-5;

double DueAfter(float seconds) {
    return Time::Now() + (seconds > 0 ? seconds : 0);
}

} // namespace

// A sequence also ends when its owner's `sequenceRound` moves on from the one it was started in;
// plain calls ignore the round.
bool Task::IsLive() const {
    const Component* component = owner.Get();
    return !ended && component && !component->destroyed &&
           (!sequence || component->sequenceRound == sequenceRound);
}

Timer Scheduler::Call(Component& owner, float seconds, std::optional<float> interval,
                      std::function<void()> call) {
    tasks.push_back(std::make_shared<Task>(
        Task{.owner = owner, .call = std::move(call), .interval = interval, .due = DueAfter(seconds)}));
    return Timer(tasks.back());
}

Timer Scheduler::Start(Component& owner, unsigned sequenceRound, Sequence sequence) {
    const auto task = std::make_shared<Task>(
        Task{.owner = owner, .sequence = std::move(sequence), .sequenceRound = sequenceRound});
    tasks.push_back(task);
    // The first stretch runs inside this call, up to the first wait. It may add tasks itself, so
    // the handle is made from `task` and not from `tasks.back()`.
    Resume(*task);
    return Timer(task);
}

void Scheduler::RunDue(bool atEndOfFrame) {
    const double now = Time::Now() + kRoundingSlack;
    const std::uint64_t frame = Time::Frame();
    // Due tasks are collected before any runs, because a call may add to `tasks` and so invalidate
    // the loop over it. Whatever it adds waits for a later pass.
    dueNow.clear();
    for (const auto& task : tasks)
        if (task->atEndOfFrame == atEndOfFrame && task->due <= now && task->earliestFrame <= frame)
            dueNow.push_back(task.get());
    std::ranges::stable_sort(dueNow, {}, &Task::due);

    // Checked again for each task, since an earlier one in this pass may have cancelled it or
    // destroyed its owner.
    for (Task* task : dueNow)
        if (task->IsLive())
            task->sequence ? Resume(*task) : Fire(*task);
    if (atEndOfFrame)
        std::erase_if(tasks, [](const auto& task) { return !task->IsLive(); });
}

void Scheduler::Fire(Task& task) {
    // Counting from the last due time keeps rounding to frames from adding up, and `max` drops
    // missed rounds. With an interval of 0.1, a call due at 1.0 but run at 1.35 is next due at
    // 1.35, not 1.1.
    if (task.interval)
        task.due = std::max(task.due + *task.interval, Time::Now());
    else
        task.ended = true;
    Errors::Guard(task.owner.Get(), task.call);
}

void Scheduler::Resume(Task& task) {
    // One that throws counts as done.
    Errors::Guard(task.owner.Get(), [&] { task.sequence->Resume(); });
    if (task.sequence->IsDone()) {
        task.ended = true;
        return;
    }
    const Wait wait = task.sequence->PendingWait();
    task.due = DueAfter(wait.seconds);
    task.atEndOfFrame = wait.untilEndOfFrame;
    // An end-of-frame wait may still finish in this frame; other waits, even of zero seconds, need
    // the next one.
    task.earliestFrame = Time::Frame() + (wait.untilEndOfFrame ? 0 : 1);
}

} // namespace tarnvale
