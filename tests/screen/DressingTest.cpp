/*
 * Checks scenery that runs by itself or answers to an event: walkers, pulsing plants and beams,
 * particle rates and a golden material. The endless effects have no end to wait for, so their
 * tests step frame by frame and look at the states or the extremes they pass through. The particle
 * and material tests call the code directly and read the result at once, with no frame in between.
 */
#include "core/events/EventManagerScript.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "screen/dressing/LightMove.h"
#include "screen/dressing/ParticleHandler.h"
#include "screen/dressing/PlantsPopup.h"
#include "screen/dressing/UpdateMaterial.h"
#include "screen/dressing/WalkerManager.h"
#include "support/EngineFixture.h"

#include <set>

namespace tarnvale {
namespace {

class DressingTest : public EngineFixture {
protected:
    /// Its waypoints lie 2 apart along X, and it starts on the first.
    static WalkerScript& MakeWalker(int wayPoints) {
        return Make("walk", [&](Object& walk) -> WalkerScript& {
            Object& figure = walk.AddChild("figure");
            // The figure is what moves, while the waypoints and the sight are its siblings under
            // the walk and so stay put. The sight lies far down negative Z, so a figure that looks
            // at it faces almost straight along -Z from any waypoint.
            auto& walker = figure.Add<WalkerScript>({.wayPoints = {},
                                                     .londa = figure,
                                                     .targetToLook = walk.AddChild("sight", {0, 0, -1000}),
                                                     .anim = figure.Add<Animator>(),
                                                     .speed = 10,
                                                     .waitTime = 0.5f});
            for (int i = 0; i < wayPoints; ++i)
                walker.wayPoints.push_back(walk.AddChild("waypoint", {2 * i, 0, 0}));
            walk.Add<WalkerManager>({{walker}});
            return walker;
        });
    }

    /// The least and the greatest height scale over that time.
    Vec2 RangeOfHeight(const Object& object, int frames) {
        // Both ends start at the present height, so the range is made of heights the object really
        // had and not of a zero.
        Vec2 range{object.LocalScale().y};
        while (frames-- > 0) {
            Step();
            range = {std::min(range.x, object.LocalScale().y), std::max(range.y, object.LocalScale().y)};
        }
        return range;
    }
};

TEST_F(DressingTest, AWalkerVisitsEveryWaypointButNeverOneTwiceRunning) {
    WalkerScript& walker = MakeWalker(5);
    const auto stepUntilIdleIs = [&](bool isIdle) {
        // The cap of 100 frames ends the wait if the walker never changes state, so the test fails
        // instead of hanging.
        for (int frame = 0; frame < 100 && walker.anim->GetBool(WalkerScript::kIdle) != isIdle; ++frame)
            Step();
    };
    std::set<long> visited;
    // The walker starts on waypoint 0, so the first stop already has to be a different one.
    long last = 0;
    for (int walk = 0; walk < 40; ++walk) {
        stepUntilIdleIs(true);
        // This is 0.4 s into a wait of 0.5 s: late enough to have turned to the sight, early
        // enough not to have left.
        RunFor(0.4f);
        // Waypoint i lies at x = 2 * i, so half the position gives its index, and rounding absorbs
        // a small error on arrival.
        const long here = std::lround(walker.londa->Position().x / 2);
        EXPECT_NE(here, std::exchange(last, here));
        EXPECT_LT(walker.londa->Forward().z, -0.99f);
        visited.insert(here);
        // Without waiting for the walker to leave, the next lap would read the same stop again and
        // take it for a repeat.
        stepUntilIdleIs(false);
    }
    EXPECT_EQ(visited.size(), 5);
}

TEST_F(DressingTest, AWalkerWithOneWaypointStaysThere) {
    WalkerScript& walker = MakeWalker(1);
    RunFor(2);
    EXPECT_EQ(walker.londa->Position(), Vec3(0));
}

TEST_F(DressingTest, PlantsAndBeamsKeepPulsingWithinTheirLimits) {
    Object& plant = Root().AddChild("plant");
    Root().Add<PlantsPopup>({.plants = {plant}, .speed = 0.1f});
    Object& beam = Root().AddChild("beam");
    beam.Add<LightMove>({});
    RunFor(1.2f);
    // The beam is switched off and on in the middle of its pulse. A pulse that took the scale of
    // that moment as its new base would leave the limits checked below.
    beam.SetActive(false).SetActive(true);
    RunFor(5);

    const Vec2 swell = RangeOfHeight(plant, 70);
    EXPECT_NEAR(swell.x, 1, 0.002);
    EXPECT_NEAR(swell.y, 1.05, 0.002);
    const Vec2 pulse = RangeOfHeight(beam, 130);
    EXPECT_NEAR(pulse.x, 0.9, 0.002);
    EXPECT_NEAR(pulse.y, 1, 0.002);
}

TEST_F(DressingTest, AnEffectGrowsWithTheLevelUpToItsParticleLimit) {
    auto& effect = Root().Add<ParticleSystem>({.maxParticles = 35});
    auto& handler = Root().Add<ParticleHandler>({effect});
    // The rate is ten per level, so level 4 would ask for 40 and is held at the 35 of
    // maxParticles.
    for (const auto& [level, rate] : {std::pair{1, 10}, {3, 30}, {4, 35}}) {
        handler.SetParticleValues(level);
        EXPECT_EQ(effect.rate, rate);
    }
}

TEST_F(DressingTest, AMeshWearsGoldOnlyForTheBonus) {
    const MaterialPtr own = MakeMaterial();
    const MaterialPtr gold = MakeMaterial();
    Object& sparkle = Root().AddChild("sparkle").SetActive(false);
    auto& mesh = Root().AddChild("mesh").Add<MeshRenderer>({.material = own});
    mesh.Owner().Add<UpdateMaterial>({.isShowParticle = true, .goldenParticle = sparkle});
    // Gold is switched on twice running because the second time the mesh already wears it; if that
    // were stored as the mesh's own material, switching off could not bring the real one back.
    for (const bool isGolden : {true, true, false}) {
        EventManagerScript::GoldenBoosterActivated(gold, isGolden);
        EXPECT_EQ(mesh.material, isGolden ? gold : own);
        EXPECT_EQ(sparkle.IsOn(), isGolden);
    }
}

} // namespace
} // namespace tarnvale
