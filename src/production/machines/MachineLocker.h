#pragma once

#include "production/machines/Locker.h"

namespace tarnvale {

class MachineOperatorNew;

struct MachineLockerWiring {
    Ref<MachineOperatorNew> machineOperator;
};

/// Starts its machine, once. It sits on the machine's object, which is off until then:
///
///     machine.Add<MachineLocker>({.machineOperator = op}, LockerWiring{.machineType = ...});
class MachineLocker : public Wired<MachineLockerWiring, Locker> {
public:
    using Wired::Wired;

    void StartProcess() override;
    /// Starts its machine in the place of another style's, which the site already counts: no new machine for
    /// the goals or the carriers' capacity.
    void StartInPlace();
    /// Reports how many machines have been started to the achievements.
    void SetEvent();

private:
    bool _isOn = false;
};

} // namespace tarnvale
