/*
 * Runs a complete site of 12 machines and 12 stations for ten minutes at several paces and checks
 * two things. Every second the ledger must balance, so no barrel is lost or doubled; and in each
 * quarter of the run every place that could jam must have passed something on. The second check
 * compares two snapshots of running totals, taken 150 seconds apart.
 */
#include "play/MachineFixture.h"
#include "production/customers/NewVehicleScript.h"
#include "progression/boosters/BoosterManagerNew.h"
#include "support/Ledger.h"

#include <map>

namespace tarnvale {
namespace {

struct Case {
    int boost;
    int framesPerSecond;
    Config::Tutorial site = Config::Tutorial::Guided;
};

// Test names may hold only letters, digits and underscores and must differ within the suite;
// Case{20, 15} becomes Boost20At15.
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const Case& run = info.param;
    return (run.site == Config::Tutorial::Older ? "OlderSiteBoost" : "Boost") + std::to_string(run.boost) +
           "At" + std::to_string(run.framesPerSecond);
}

class FullSiteLedgerTest : public MachineFixture, public testing::WithParamInterface<Case> {
protected:
    static bool HasTrain() { return GetParam().site == Config::Tutorial::Guided; }

    /// For each place where the chain could jam, the barrels that have left it so far.
    static std::map<std::string, std::int64_t> Flows(const Ledger& ledger) {
        std::map<std::string, std::int64_t> flows{{"carriers to the refinery", ledger.Delivered()}};
        for (int index = 0; index < State().machines; ++index) {
            const MachineOperatorNew& machine = Machine(index);
            // The wagons are full before they have been to every machine; a helicopter never is.
            const std::string own =
                machine.machineType == MachineType::WaterMachine ? std::to_string(index) : "";
            // Received less still stored is what has left: 30 received and 4 in store make 26.
            // Land machines share one sum, as do desert machines, so a single one that is passed
            // by full wagons does not count as a jam.
            flows[std::string(ToString(machine.machineType)) + own] +=
                machine.barrelStorage->BarrelsReceived() - machine.barrelStorage->countIndex;
        }
        // What the train took is found by subtraction. If 100 barrels left the desert machines, 20
        // are on the truck, 8 lie at the export point and 2 were dropped, then 70 have gone on.
        if (const DeliverySystemNew& delivery = *DeliverySystemNew::Instance; HasTrain())
            flows["export point"] = flows.at(std::string(ToString(MachineType::SandMachine))) -
                                    delivery.currentDesertCapacity - delivery.exportPointDesert->countIndex -
                                    delivery.exportPointDesert->BarrelsDropped();
        // A customer who never left would go on taking units, so it is the customers who count.
        for (int number = 0; const auto& station : RefineryManager::Instance->sorter.Stations())
            flows["station " + std::to_string(number++)] =
                Ledger::Total(station->vehiclesList, &NewVehicleScript::Visits);
        return flows;
    }
};

TEST_P(FullSiteLedgerTest, TenMinutesLoseNoBarrelAndJamNothing) {
    player.options.config.tutorial = GetParam().site;
    Start(Preset::Full);
    player.frameSeconds = 1.f / static_cast<float>(GetParam().framesPerSecond);
    player.Wait(5);
    ASSERT_EQ(State().machines, 12);
    ASSERT_EQ(State().stations, 12);
    // The hour outlasts the ten minutes played, so the factor can still be checked at the end. A
    // boost of 1 means that no booster is started.
    if (GetParam().boost > 1)
        BoosterManagerNew::Instance->ActivateNewBooster(GetParam().boost, 3600);

    const Ledger ledger(Scenes::Current().Root());
    for (int round = 0; round < 4; ++round) {
        // The super booster comes at the second round, so the first shows the plain pace and the
        // last check shows that the chosen factor is back in force.
        if (round == 1)
            Economy().ActivateSuperBooster();
        const auto before = Flows(ledger);
        for (int second = 0; second < 150; ++second) {
            player.Wait(1);
            ASSERT_TRUE(ledger.Balances()) << "round " << round << ", second " << second;
        }
        for (const auto& [place, flow] : Flows(ledger))
            EXPECT_GT(flow, before.at(place)) << place << ", round " << round;
    }
    EXPECT_EQ(State().boostFactor, GetParam().boost);
}

INSTANTIATE_TEST_SUITE_P(Paces, FullSiteLedgerTest,
                         testing::Values(Case{1, 60}, Case{1, 15}, Case{20, 60}, Case{20, 15},
                                         Case{1, 15, Config::Tutorial::Older}),
                         NameOf);

} // namespace
} // namespace tarnvale
