#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "play/GameFixture.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/MachinesHandlerNew.h"
#include "production/storages/MachineBarrelStorageNew.h"

namespace tarnvale {

/// The whole game, with a view of its machines.
class MachineFixture : public GameFixture {
protected:
    /// What a barrel pays at its machine before any upgrade: a tenth of 500, and all profit is doubled.
    static constexpr double kBarrelPay = 100;

    /// By its place in the unlock order.
    static MachineOperatorNew& Machine(int index) {
        return *MachinesHandlerNew::Instance->allLockers.at(index)->Owner().Get<MachineOperatorNew>();
    }

    /// A site whose one machine no carrier visits, so that no customer adds to the balance.
    void StartAlone(const Values& stored = {}) {
        Start(Preset::Played, Tuned(stored));
        ASSERT_TRUE(player.WaitFor([] { return State().machines == 1; }, 1));
        Machine(0).barrelStorage->Owner().Get<Collider>()->SetEnabled(false);
    }

    /// A site on which the first `count` machines are running.
    void StartWithMachines(int count, const Values& stored = {}) {
        Start(Preset::Played);
        player.Wait(0.1);
        Economy().earningIndex = count * 10 - 8;
        Relaunch(0, Tuned(stored));
        player.Wait(0.25 * count + 0.6);
        ASSERT_EQ(State().machines, count);
    }
};

} // namespace tarnvale
