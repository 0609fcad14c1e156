/*
 * Turns elapsed time into a vertical texture offset, and hides the object once its time is up
 * unless a booster runs.
 */
#include "production/carriers/OffsetScrollScript.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale::inline TruckScripts {
namespace {

constexpr float kSecondsWithoutBooster = 0.7f;

} // namespace

void OffsetScrollScript::IsBoosterActive(bool value) {
    _startValue = 0;
    isBoosterActive = value;
    Owner().SetActive(value);
}

void OffsetScrollScript::OnCreate() {
    renderer = Owner().Get<MeshRenderer>();
}

void OffsetScrollScript::Update() {
    // A booster lets the value grow past 0.7; without one, the first frame that finds it there
    // resets it and hides the object.
    if (isBoosterActive || _startValue < kSecondsWithoutBooster) {
        _startValue += Time::Delta();
    } else {
        _startValue = 0;
        Owner().SetActive(false);
    }
    renderer->OwnMaterial().textureOffset = {0, _startValue};
}

} // namespace tarnvale::inline TruckScripts
