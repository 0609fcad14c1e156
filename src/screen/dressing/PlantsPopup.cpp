/*
 * Swings one shared scale between two bounds and gives it to every plant each frame.
 */
#include "screen/dressing/PlantsPopup.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale {

void PlantsPopup::OnStart() {
    _scaleValue = minScaleValue;
    ScalePlants();
}

void PlantsPopup::Update() {
    const float step = speed * Time::Delta();
    if (_isIncrementing && _scaleValue <= maxScaleValue) {
        _scaleValue += step;
    } else {
        // Turns only after a bound is reached or passed: with steps of 0.022, growth runs 1.044,
        // 1.066, then back to 1.044.
        _isIncrementing = _scaleValue <= minScaleValue;
        if (!_isIncrementing)
            _scaleValue -= step;
    }
    ScalePlants();
}

void PlantsPopup::ScalePlants() const {
    for (const auto& plant : plants)
        plant->SetLocalScale(_scaleValue);
}

} // namespace tarnvale
