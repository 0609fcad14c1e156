/*
 * Sends twenty payouts to one storage, one a frame, and checks after each that one to three are
 * visible, stacked at the same x with a clear gap between neighbours.
 */
#include "scenes/payouts/PayoutLook.h"

#include "engine/ui/Opacity.h"
#include "play/GameFixture.h"
#include "screen/payouts/ParticleManager.h"

#include <algorithm>

namespace tarnvale {
namespace {

using PayoutLookTest = GameFixture;

TEST_F(PayoutLookTest, ARushOfPayoutsAtOneStorageShowsAsAShortColumn) {
    constexpr Vec3 kStorage{60, 0, 60};
    constexpr float kLeastGap = 1.4f;
    Start(Preset::Full);
    player.Wait(2);
    for (int barrel = 0; barrel < 20; ++barrel) {
        // The payouts arrive at slightly different spots, up to 3 along x and 1 along y: barrel 7
        // lands at an offset of 3, 1. The column must line up all the same.
        ParticleManager::Instance->ShowTextPopUpMachine(kStorage + Vec3{barrel % 4, barrel % 2, 0},
                                                        MachineType::LandMachine);
        player.Frame();
        std::vector<Vec3> shown;
        for (const PayoutLook* look : ParticleManager::Instance->Owner().GetAll<PayoutLook>()) {
            const Object& holder = look->Owner();
            // Holders that are inactive or fully transparent do not count as shown, and the
            // distance leaves out payouts at other places.
            if (holder.IsActive() && look->opacity->alpha > 0 &&
                glm::distance(holder.Position(), kStorage) < 20)
                shown.push_back(holder.Position());
        }
        ASSERT_GE(shown.size(), 1u);
        ASSERT_LE(shown.size(), 3u);
        // Sorted by height, so comparing neighbours is enough to find the smallest gap in the
        // column.
        std::ranges::sort(shown, {}, [](Vec3 at) { return at.y; });
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i].x, shown[0].x, 0.01);
            EXPECT_GT(glm::distance(shown[i], shown[i - 1]), kLeastGap);
        }
    }
}

} // namespace
} // namespace tarnvale
