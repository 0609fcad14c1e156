/*
 * Checks what moves with game time: sequences, timed calls, tweens and animators. Each is run for
 * chosen spans and then switched off, killed or orphaned, to show which of these events ends it.
 * One counter records sequence steps, timed calls and completions, depending on the test.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

class TimeTest : public EngineFixture {
protected:
    // Never returns by itself, so it ends only when something outside stops it.
    Sequence Count() {
        for (;;) {
            ++count;
            co_await Seconds(0.001f);
        }
    }

    Object& object = Root().AddChild("object");
    Component& component = object.Add<Component>();
    int count = 0;
};

TEST_F(TimeTest, ASequenceRunsAtOnceWaitsWholeFramesAndEndsWhenSwitchedOff) {
    const Timer sequence = component.Run(Count());
    EXPECT_EQ(count, 1);
    // 300 of its waits would fit into this frame, but a sequence resumes at most once a frame.
    Step(0.3f);
    EXPECT_EQ(count, 2);

    object.SetActive(false).SetActive(true);
    Step();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(sequence.IsPending());
}

TEST_F(TimeTest, TimedCallsGoOnWhileOffAndEndWithTheirObject) {
    component.Every(1, 0.5f, [&] { ++count; });
    // Would add 100 if cancelling failed.
    component.After(0.2f, [&] { count += 100; }).Cancel();
    object.SetActive(false);
    RunFor(1 - kFrame);
    EXPECT_EQ(count, 0);
    RunFor(1 + kFrame);
    // Two seconds have passed, with calls at 1, 1.5 and 2. Unlike a sequence, they kept going
    // while the object was off.
    EXPECT_EQ(count, 3);

    object.Destroy();
    RunFor(1);
    EXPECT_EQ(count, 3);
}

TEST_F(TimeTest, ATweenReadsItsStartAtItsFirstStepAndEasesOut) {
    Tween::MoveLocal(object, Axis::X, 20, 1).Delayed(0.5f).OnComplete([&] { ++count; });
    RunFor(0.25f);
    object.SetLocalPosition({10, 5, 0}).SetActive(false);
    RunFor(0.75f);
    // Half of the move is done, one second in with 0.5 of delay. Easing out gives 1 - 0.5² = 0.75
    // of the way from 10 to 20, where 10 is the place set during the delay.
    EXPECT_NEAR(object.LocalPosition().x, 17.5f, 1e-3f);
    RunFor(0.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(20, 5, 0));
    EXPECT_EQ(count, 1);
}

TEST_F(TimeTest, TweensLoopAndEndWhenKilledOrWithTheirTarget) {
    float value = 0;
    const auto set = [&](float now) { value = now; };
    Tween::Value(object, 0, 1, 1, set).With(Ease::Linear).Looping(Loop::BackAndForth).OnComplete([&] {
        ++count;
    });
    RunFor(3.25f);
    // Three whole legs end at 1, and a quarter of the way back leaves 0.75. Killing the tween
    // keeps that value and does not count as completion.
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    Tween::KillAll(object);
    Step();
    EXPECT_NEAR(value, 0.75f, 1e-3f);

    const Tween orphan = Tween::Scale(object, 2, 1).OnComplete([&] { ++count; });
    object.Destroy();
    RunFor(2);
    EXPECT_FALSE(orphan.IsRunning());
    EXPECT_EQ(count, 0);
}

TEST_F(TimeTest, AnAnimatorFiresEveryEventAtAnySpeed) {
    std::string fired;
    auto& animator = object.Add<Animator>();
    animator.AddState({.name = "pump",
                       .seconds = 2,
                       .loops = true,
                       .events = {{0, [&] { fired += 'a'; }}, {0.6f, [&] { fired += 'b'; }}}});
    animator.speed = 26;
    // 0.25 seconds at speed 26 are 6.5 seconds of animation, or 3.25 loops: four starts, but only
    // three passes of the second event.
    Step(0.25f);
    EXPECT_EQ(fired, "abababa");
}

TEST_F(TimeTest, AnAnimatorFollowsItsStatesAndRewindsOnlyWithItsObject) {
    auto& animator = object.Add<Animator>();
    animator.AddState({.name = "rise", .next = "work"})
        .AddState({.name = "work", .loops = true})
        .AddState({.name = "rest"})
        .AddTransition({.from = "work", .to = "rest", .parameter = "tired"});
    // Set while still in "rise", this has no effect until "work" is reached, which then leads
    // straight on to "rest".
    animator.SetBool("tired", true);
    RunFor(0.9f);
    EXPECT_EQ(animator.State(), "rise");
    RunFor(0.2f);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.State(), "rest");
    object.SetActive(false).SetActive(true);
    EXPECT_EQ(animator.State(), "rise");
}

} // namespace
} // namespace tarnvale
