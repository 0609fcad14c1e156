#include "scenes/stations/Unlocker.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "production/stations/TapToUnlock.h"
#include "scenes/camera/CameraPoint.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/models/stations/StationModels.h"
#include "scenes/ui/Widgets.h"

namespace tarnvale {
namespace {

/// The sign bobs between this height and 2.
constexpr float kSignRestHeight = 1.2f;
constexpr float kMetresPer100 = 3;
constexpr Vec2 kSignCanvas = Models::kSignSize * (100 / kMetresPer100);
/// The older tutorial leaves the camera at the first station, and the first machine should still be in view.
constexpr Vec3 kTowardsTheMachines{-14, 0, 0};

Text& AddPrice(Object& board, const std::string& label) {
    Object& canvas =
        Canvas::MakeInWorld(board, "price", kUp * Models::kSignMiddle, kSignCanvas, kMetresPer100);
    // A sheen, which takes the glare off the face's pure tint.
    Ui::AddBox(canvas, Stretch(23, 23, 23, 23), Palette::kCard.WithAlpha(0.16f), 43);
    Ui::AddPicture(canvas, At({-138, 0}, {132, 132}), "station");
    return Ui::AddOutlined(canvas, At({62, 0}, {262, 130}), "", 112, label);
}

TapToUnlock& AddSign(Object& unlocker, const MaterialPtr& tint, bool isFirst) {
    Object& sign = unlocker.AddChild("sign", kUp * kSignRestHeight).SetActive(false);
    sign.label = unlocker.name;
    sign.SetLocalRotation(Euler({-Site::kCamera.pitch, 0, 0}));
    AddMesh(sign, "frame", SharedMesh<Models::SignFrame>(), {},
            MakeMaterial({.shading = Material::Shading::Unlit}));
    AddMesh(sign, "face", SharedMesh<Models::SignFace>(), {}, tint).Get<MeshRenderer>()->castsShadow = false;
    // A finger that lands on the lot below the sign means the sign too.
    sign.Add<Collider>({.size = {Models::kSignSize.x + 1, 13, 2}, .centre = kUp * 2.5f});
    return sign.Add<TapToUnlock>(
        {.priceText = AddPrice(sign, unlocker.name + ".price"), .isTutorialStation = isFirst});
}

Object& AddHand(Object& sign) {
    Object& canvas = Canvas::MakeInWorld(sign, "hand", kUp * Models::kSignMiddle, kSignCanvas, 4);
    Ui::AddHand(canvas, {70, -50});
    return canvas.SetActive(false);
}

/// Within the camera's bounds, or the view would jump when the player gets it back.
Object& AddView(Object& unlocker) {
    const Rect bounds = Site::kCamera.bounds;
    const Vec2 focus = glm::clamp({unlocker.Position().x, unlocker.Position().z}, bounds.min, bounds.max);
    return AddCameraPoint(unlocker, {focus.x, 0, focus.y});
}

} // namespace

PsUnLocker& AddUnlocker(Object& parent, const Site::StationPlan& plan, PatrolStation& station, bool isFirst) {
    Object& unlocker = parent.AddChild(std::string(plan.name)).SetPosition(plan.pad.centre + kUp);
    const MaterialPtr tint = MakeMaterial({.shading = Material::Shading::Unlit});
    TapToUnlock& sign = AddSign(unlocker, tint, isFirst);
    station.areaToHide.push_back(sign.Owner());

    Object& view =
        isFirst ? AddCameraPoint(unlocker, plan.pad.centre + kTowardsTheMachines) : AddView(unlocker);
    auto& seller = unlocker.Add<PsUnLocker>(
        {.patrolStation = station, .tapToUnlock = sign, ._sharedMaterial = tint},
        LockerWiring{.machineType = MachineType::PatrolStation, .cameraFocus = view, .barIcon = "station"});
    seller.tutorialHand = AddHand(sign.Owner());
    if (!isFirst)
        seller.camPosition = view;
    return seller;
}

} // namespace tarnvale
