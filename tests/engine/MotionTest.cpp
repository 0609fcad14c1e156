/*
 * Checks that fast movement skips nothing: triggers touched by a train or by a freely moved
 * sensor, and marks passed by a follower. Ray casts against boxes are checked as well. A sensor
 * collider paired with a recorder gives the order and the number of contacts as one string.
 */
#include "engine/path/PathFollower.h"
#include "engine/path/PathTrain.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

// Tags are appended on entry, so a trigger that is missed, met twice or met out of order changes
// the string.
struct Feeler : Component {
    std::string touched;
    void OnTriggerEnter(Collider& other) override { touched += other.tag; }
};

class MotionTest : public EngineFixture {
protected:
    static Feeler& GiveSensor(Object& object) {
        object.Add<Collider>({.isSensor = true});
        return object.Add<Feeler>();
    }

    const PathPtr square =
        Path::Rounded({{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}}, 10, Path::Ends::Closed);
};

TEST_F(MotionTest, ATrainMeetsEveryTriggerOnceALapAtAnySpeed) {
    // Rounding by 10 leaves four straights of 20 and four quarter circles that add up to one
    // circle of radius 10, about 142.8 in total.
    EXPECT_NEAR(square->Length(), 80 + 20 * kPi, 0.2f);
    Root().AddChild("a", square->PointAt(0.3f)).Add<Collider>({.tag = "a"});
    Root().AddChild("b", square->PointAt(0.55f)).Add<Collider>({.tag = "b"});

    // The run is always three laps, in 1500, 30 or 4 frames. At 0.75 a car starting from zero
    // stops at 0.75, 1.5, 2.25 and 3 laps, never on a trigger, so contacts must come from the
    // stretch between stops.
    for (const float lapsPerFrame : {0.002f, 0.1f, 0.75f}) {
        Object& car = Root().AddChild("car");
        const Feeler& feeler = GiveSensor(car);
        car.Add<PathTrain>(
            {.path = square, .cars = {car}, .spacing = 5, .speed = square->Length() * lapsPerFrame / kFrame});
        RunFor(3 / lapsPerFrame * kFrame);
        EXPECT_EQ(feeler.touched, "ababab") << lapsPerFrame;
        car.Destroy();
    }
}

TEST_F(MotionTest, AFreeSensorDoesNotJumpOverATrigger) {
    Root().AddChild("gate", {50, 0, 0}).Add<Collider>({.tag = "gate"});
    Object& mover = Root().AddChild("mover");
    const Feeler& feeler = GiveSensor(mover);
    // Frames at the origin come first, so that the jump has a known starting place. The gate at 50
    // then lies between two positions that both miss it.
    RunFor(0.1f);
    mover.SetPosition({100, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(feeler.touched, "gate");
}

// At this speed the follower could run about 700 laps a second, yet it must stop for a frame at
// 0.45 and at 1, which makes two ends in four frames.
TEST_F(MotionTest, AFastFollowerSpendsAFrameOnEachMarkAndOnTheEnd) {
    auto& follower = Root().AddChild("f").Add<PathFollower>(
        {.path = square, .speed = 1e5f, .loops = true, .marks = {0.45f}});
    int ends = 0;
    follower.onEndReached.Add(follower, [&] { ++ends; });
    follower.Play();
    std::vector<float> positions;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        positions.push_back(follower.Position());
    }
    EXPECT_EQ(positions, (std::vector{0.45f, 1.f, 0.45f, 1.f}));
    EXPECT_EQ(ends, 2);
}

TEST_F(MotionTest, ARayHitsTheNearestColliderOnItsLayersThatItStartsOutsideOf) {
    const auto box = [](float z, LayerMask layers) -> Collider& {
        return Root().AddChild("box", {0, 0, z}).Add<Collider>({.size = Vec3(2), .layers = layers});
    };
    // The ray starts inside this box, so it is passed over, and the next one is on another layer.
    box(0, 1);
    box(5, 2);
    box(20, 1);
    Collider& near = box(10, 1);

    // The boxes are 2 deep, so the one at 10 is met at 9 and, once that is disabled, the one at 20
    // is met at 19. A reach of 8 falls short of both.
    EXPECT_EQ(Physics::Raycast({}, 30, 1)->distance, 9);
    EXPECT_FALSE(Physics::Raycast({}, 8, 1));
    near.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast({}, 30, 1)->distance, 19);
}

} // namespace
} // namespace tarnvale
