/*
 * Checks that the look of the site follows the state of the game: smoke after a speed upgrade, and
 * gold for as long as the bonus runs. The bonus is started directly, the parts are compared at
 * once or after a short wait, and the test then lets up to 120 seconds pass for the look to go
 * again.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "play/StationFixture.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/refinery/ConveyorBeltScript.h"
#include "screen/dressing/ParticleHandler.h"

namespace tarnvale {
namespace {

using SiteDressingTest = StationFixture;

TEST_F(SiteDressingTest, TheRefinerySmokesMoreAfterASpeedUpgradeAndItAndTheBeltsGleamInTheGoldenBonus) {
    StartPriced();
    const auto chimneys = Refinery().Owner().GetAll<ParticleHandler>();
    ASSERT_FALSE(chimneys.empty());
    const float rate = chimneys[0]->particle->rate;
    GiveMoney(1e6);
    Tap("upgrade.speed");
    player.Frame();
    EXPECT_GT(chimneys[0]->particle->rate, rate);

    const MeshRenderer& works = *Refinery().Owner().Find("works")->Get<MeshRenderer>();
    const Material& belt = *All<ConveyorBeltScript>().at(0)->material;
    // The belt keeps its material and changes that material's colour, while the refinery swaps one
    // material for another. The colour therefore has to be copied now, since the reference above
    // will show the golden one.
    const Color beltColor = belt.color;
    Economy().ActivateGoldenBooster();
    EXPECT_EQ(works.material, Refinery().goldenMaterial);
    EXPECT_EQ(belt.color, Refinery().goldenMaterial->color);
    EXPECT_TRUE(player.WaitFor([&] { return works.material != Refinery().goldenMaterial; }, 120));
    EXPECT_EQ(belt.color, beltColor);
}

TEST_F(SiteDressingTest, ARunningMachineIsGoldenForTheBonusAllButItsOilPipe) {
    StartPriced();
    const auto machines = All<MachineOperatorNew>();
    const auto running = std::ranges::find_if(machines, [](auto* each) { return each->Owner().IsActive(); });
    ASSERT_NE(running, machines.end());
    const MachineOperatorNew& machine = **running;
    // Keeps each part's own material, because the parts need not share one and each must get its
    // own back.
    std::vector<std::pair<const MeshRenderer*, MaterialPtr>> parts;
    for (const MeshRenderer* part : machine.Owner().GetAll<MeshRenderer>())
        parts.emplace_back(part, part->material);
    const auto golden = [&] {
        return std::ranges::count_if(
            parts, [&](const auto& part) { return part.first->material == Refinery().goldenMaterial; });
    };

    Economy().ActivateGoldenBooster();
    // The oil pipe is the one part left out: of 12 parts, 11 turn golden.
    EXPECT_EQ(golden(), static_cast<long>(parts.size()) - 1);
    EXPECT_NE(machine.pipeMeshRenderer->material, Refinery().goldenMaterial);
    ASSERT_TRUE(player.WaitFor([&] { return golden() == 0; }, 120));
    for (const auto& [part, material] : parts)
        EXPECT_EQ(part->material, material);
}

TEST_F(SiteDressingTest, APumpBoughtDuringTheGoldenBonusIsGoldenUntilItEnds) {
    StartPriced();
    // Starting the bonus before the purchase means that the pump appears after the change to gold
    // was announced, and must find out for itself that the bonus is on.
    Economy().ActivateGoldenBooster();
    GiveMoney(1e9);
    player.Wait(1);
    Tap("station.land.1");
    player.Wait(2);
    const MeshRenderer& pump = *Station("station.land.1").pumpStation->Get<MeshRenderer>();
    EXPECT_EQ(pump.material, Refinery().goldenMaterial);
    EXPECT_TRUE(player.WaitFor([&] { return pump.material != Refinery().goldenMaterial; }, 120));
}

} // namespace
} // namespace tarnvale
