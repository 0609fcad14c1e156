#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace tarnvale {

class Animator;
class StorageNew;

/// The states of the intake's doors.
namespace DoorsState {
inline constexpr const char* kOpen = "DividerDoorsOpen";
inline constexpr const char* kClose = "DividerDoorsClose";
} // namespace DoorsState

/// For each kind of sender: where its barrels land, and what they first aim at.
struct RefineryStorageWiring {
    Ref<Object> trainTargetTransform;
    Ref<Object> trainCurveDefaultPosition;
    Ref<Object> heliTargetTransform;
    Ref<Object> heliCurveDefaultPosition;
    Ref<Object> superTargetTransform;
    Ref<Object> superCurveDefaultPosition;
    Ref<Animator> doorsAnimator;
    /// These pulse as barrels arrive.
    std::vector<Ref<Object>> popUpBarrel = {};
};

/// The refinery's intake. Carriers find it by a collider tagged `kRefineryStorageTag`.
class RefineryStorageNew : public Wired<RefineryStorageWiring> {
public:
    using Wired::Wired;

    /// Each of these starts one barrel's flight into the intake.
    void GiveTrain(StorageNew& otherStorage);
    void GiveTruck(const Object& stPos);
    void TakeFromHelicopter(const Object& stPos);
    void GiveSuper(const Object& stPos);
    /// A barrel has landed.
    void AddBarrelCount();

    void OpenDoor();
    /// Closes them in a while, unless they are opened again first.
    void CloseDoor();
    void DoorCloseDelay();
    void PopUp();

private:
    Timer doorClosing;
    Tween pulse;
};

} // namespace tarnvale
