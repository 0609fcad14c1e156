/*
 * Casts a ray from the main camera through the pointer and returns what it hits, or nothing while
 * there is no main camera.
 */
#include "progression/tap/PointerRay.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

namespace tarnvale {
namespace {

constexpr float kReach = 600;

} // namespace

std::optional<Physics::Hit> HitUnderPointer(LayerMask layers) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    return Physics::Raycast(camera->RayThrough(Input::Current().PointerPosition()), kReach, layers);
}

} // namespace tarnvale
