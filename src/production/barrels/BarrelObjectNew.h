#pragma once

#include "engine/graphics/Material.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "production/machines/MachineType.h"

namespace tarnvale {

class MeshRenderer;
class StorageNew;

/// The kind of a flight, which decides what its landing does.
enum class BarrelDrop { Machine, Export, Refinery, SuperRefinery, ExportTruck, ExportSuper };

/// Where a barrel is going. A storage counts a barrel from its launch; the refinery, from its landing.
struct BarrelFlight {
    BarrelDrop drop = BarrelDrop::Machine;
    Ref<Object> showBarrelTarget = {};
    Ref<StorageNew> storage = {};
    int placedIndex = 0;
    MachineType machineType = MachineType::LandMachine;
    bool isShowEarning = false;
};

struct BarrelObjectWiring {
    Ref<MeshRenderer> barrelMesh;
};

/// One barrel in the air. Every flight ends in exactly one landing.
class BarrelObjectNew : public Wired<BarrelObjectWiring> {
public:
    using Wired::Wired;

    /// Pays for one of a machine's barrels, just above a slot.
    static void PayAt(const Object& slot, MachineType machineType);

    /// Sets off from `start`. A flight that is still under way lands first.
    void OnPool(const BarrelFlight& next, const Object& start, Object& aimPoint);
    /// One frame of the flight.
    void CustomUpdate(float step);
    void SetMaterial(const MaterialPtr& material);

    bool IsFlying() const { return isFlying; }
    bool IsBoundForRefinery() const;

private:
    void Land();
    void LandInStorage() const;

    BarrelFlight flight;
    Ref<Object> target;
    bool isFlying = false;
};

} // namespace tarnvale
