#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "production/machines/MachineType.h"

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {

struct LockerWiring {
    MachineType machineType;
    /// Where the camera itself flies to when this is unlocked.
    Ref<Object> cameraFocus = {};
    /// Its picture on the unlock bar.
    Sprite barIcon = {};
};

/// A point of the site that can be unlocked: a machine or a fuel station.
class Locker : public Wired<LockerWiring> {
public:
    using Wired::Wired;

    /// Unlocks it, free of charge.
    virtual void StartProcess() {}
};

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
