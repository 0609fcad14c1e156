/*
 * Checks the life of scenes, objects and components: the order of their callbacks, the change from
 * one scene to the next, the phases of a frame, errors, events, late bindings and inherited
 * positions. Most tests have components or callbacks write into one shared list, then compare the
 * list with the exact order expected. Taking the list empties it, so each comparison covers just
 * what happened since the last one.
 */
#include "engine/core/Global.h"
#include "engine/core/Late.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

using Lines = std::vector<std::string>;

/// Writes down each step of its life.
class Diary : public Component {
public:
    explicit Diary(Lines& lines) : lines(lines) {}

private:
    void Note(const std::string& step) { lines.push_back(Owner().name + " " + step); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    Lines& lines;
};

// The engine must end in this destructor: members of this class are gone before the base class is
// destroyed, and a diary writing its last lines then would use a dead list.
class SceneTest : public EngineFixture {
protected:
    // The diaries write until the engine has ended.
    ~SceneTest() override { engine.reset(); }

    Lines Taken() { return std::exchange(lines, {}); }

    Lines lines;
};

TEST_F(SceneTest, CreatesEverythingBeforeAnyFirstFrameInTheOrderOfTheObjects) {
    Scenes::Current().Register("site", [&](Object& root) {
        Object& first = root.AddChild("a");
        root.AddChild("b").Add<Diary>(lines);
        root.AddChild("off").SetActive(false).Add<Diary>(lines);
        // Added last but expected first, because callbacks follow the order of the objects and not
        // that in which components were added.
        first.Add<Diary>(lines);
    });
    // The scene was registered as "site", so the folder in front of the name must not count.
    Scenes::Current().Load("Scenes/site");
    Step();
    EXPECT_EQ(Taken(), (Lines{"a create", "a enable", "b create", "b enable", "a start", "b start",
                              "a update", "b update"}));

    // Both switches act at once: "off" is created on its first activation and is disabled before a
    // frame could start it. Destroying "a" also disables it at once, but its "destroy" comes after
    // the frame's updates.
    Root().Find("off")->SetActive(true).SetActive(false);
    Root().Find("a")->Destroy();
    Step();
    // Read right before Quit, so the difference below is the one flush that Quit makes.
    const int flushes = platform.store.FlushCount();
    engine->Quit();
    EXPECT_EQ(Taken(), (Lines{"off create", "off enable", "off disable", "a disable", "b update", "a destroy",
                              "b quit", "b disable"}));
    EXPECT_EQ(platform.store.FlushCount(), flushes + 1);
}

TEST_F(SceneTest, AHeldSceneWaitsAndOnlySurvivorsOutlastTheChange) {
    // A Ref does not keep its object alive: it turns false once the object is gone, and using it
    // then throws.
    const Ref<Object> passing = Root().AddChild("passing");
    const Ref<Object> service = Root().AddChild("service");
    service->KeepAcrossScenes();
    Scenes::Current().Register("next", [&](Object& root) { root.AddChild("n").Add<Diary>(lines); });

    Scenes::Current().LoadInBackground("next", Scenes::Activation::Held);
    // A second is ample for loading. Since the scene is held, the old objects stay and the new
    // root is not even filled.
    RunFor(1);
    EXPECT_TRUE(passing);
    EXPECT_TRUE(lines.empty());

    Scenes::Current().AllowActivation();
    // AllowActivation gives leave, and the next frame makes the change.
    Step();
    EXPECT_EQ(Scenes::Current().ActiveName(), "next");
    EXPECT_FALSE(passing);
    EXPECT_THROW(passing->SetActive(true), std::runtime_error);
    EXPECT_TRUE(service && service->IsActive());
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    struct Phases : Component {
        Lines& lines;
        explicit Phases(Lines& lines) : lines(lines) {}
        void FixedUpdate() override { lines.push_back("fixed"); }
        void Update() override { lines.push_back("update"); }
        void Animate() override { lines.push_back("animate"); }
        void LateUpdate() override { lines.push_back("late"); }
        Sequence Last() {
            co_await EndOfFrame();
            lines.push_back("end");
        }
    };
    auto& phases = Root().Add<Phases>(lines);
    // The sequence, tween and timer are set up in the reverse of the order in which they must
    // fire, so the phase decides and not the time of the call.
    phases.Run(phases.Last());
    Tween::Scale(Root(), 2, 0).OnComplete([&] { lines.push_back("tween"); });
    phases.After(0, [&] { lines.push_back("timed"); });

    // Long enough for two fixed steps, which both run before the frame's single update.
    Step(0.05f);
    EXPECT_EQ(Taken(), (Lines{"fixed", "fixed", "update", "timed", "animate", "tween", "late", "end"}));
}

TEST_F(SceneTest, FrameTimeIsCappedScaledAndStillWhilePaused) {
    Step(5);
    Time::SetScale(0.5f);
    Step(0.2f);
    engine->SetPaused(true);
    Step(0.2f);
    // The 5 seconds are cut to a third, the next 0.2 are halved to 0.1, and the paused frame adds
    // nothing.
    EXPECT_NEAR(Time::Now(), 1. / 3 + 0.1, 1e-6);
}

TEST_F(SceneTest, AnExceptionIsCountedAndTheFrameGoesOn) {
    struct Faulty : Component {
        // Using an empty Ref throws. "faulty" comes before "sound", so the later diary is updated
        // only if the exception stays within its own component.
        void Update() override { Ref<Object>()->SetActive(true); }
    };
    Root().AddChild("faulty").Add<Faulty>();
    Root().AddChild("sound").Add<Diary>(lines);
    Step();
    EXPECT_EQ(lines.back(), "sound update");
    expectedErrors = 1;
}

TEST_F(SceneTest, ListenersMayComeAndGoDuringADispatch) {
    Event<int> event;
    auto& first = Root().AddChild("first").Add<Component>();
    auto& second = Root().AddChild("second").Add<Component>();
    auto& third = Root().AddChild("third").Add<Component>();
    // The listener goes on using its captures after removing itself, so the event must keep a
    // running listener alive. "second" is gone before its turn, and the newcomer has to wait for
    // the next Raise.
    first.Listen(event, [&](int) {
        lines.push_back("first");
        event.Remove(first);
        second.Owner().Destroy();
        event.Add(Root(), [&](int) { lines.push_back("newcomer"); });
    });
    second.Listen(event, [&](int) { lines.push_back("second"); });
    third.Listen(event, [&](int) { lines.push_back("third"); });

    event.Raise(1);
    EXPECT_EQ(Taken(), (Lines{"first", "third"}));
    // What is added through Listen ends when its component is disabled, and enabling it again does
    // not bring it back.
    third.SetEnabled(false);
    third.SetEnabled(true);
    event.Raise(2);
    EXPECT_EQ(Taken(), (Lines{"newcomer"}));
}

TEST_F(SceneTest, ASceneThatLeavesALateBindingOpenIsRefused) {
    struct Needy : Component {
        Late<Object> partner;
    };
    Scenes& scenes = Scenes::Current();
    // Binding to nullptr counts as bound: what is refused is a partner nobody has assigned.
    scenes.Register("bound", [](Object& root) { root.Add<Needy>().partner = nullptr; });
    scenes.Register("unbound", [&](Object& root) {
        root.Add<Diary>(lines);
        root.Add<Needy>();
    });

    scenes.Load("unbound");
    Step();
    EXPECT_EQ(Errors::Count(), ++expectedErrors);
    EXPECT_NE(scenes.ActiveName(), "unbound");
    // The diary in the refused scene wrote nothing, so the bindings are checked before any
    // component is created.
    EXPECT_EQ(Taken(), Lines{});

    scenes.Load("bound");
    Step();
    EXPECT_EQ(scenes.ActiveName(), "bound");
}

TEST_F(SceneTest, PlacesFollowTheirParents) {
    Object& arm = Root().AddChild("arm", {10, 0, 0});
    Object& hand = arm.AddChild("hand", {0, 0, 1});
    EXPECT_EQ(hand.Position(), Vec3(10, 0, 1));

    arm.SetLocalRotation(Euler({0, 90, 0})).SetLocalScale(2);
    // A quarter turn about y takes the hand's offset from (0, 0, 1) to (1, 0, 0), the scale
    // doubles it, and the arm adds 10.
    EXPECT_LT(glm::distance(hand.Position(), Vec3(12, 0, 0)), 1e-5f);
    // Both calls work in world space, so the arm's turn and scale must be undone to get the local
    // values.
    hand.SetPosition({1, 2, 3}).LookAt({1, 2, 9});
    EXPECT_LT(glm::distance(hand.Position(), Vec3(1, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(hand.Forward(), kForward), 1e-5f);
}

TEST_F(SceneTest, WhatLastsForTheProcessEndsWithTheEngine) {
    // Static, so it outlives the engine. Its return to 1 comes from the relaunch and not from
    // being built again.
    static Global<int> launches{1};
    launches = 5;
    Relaunch();
    EXPECT_EQ(*launches, 1);
}

} // namespace
} // namespace tarnvale
