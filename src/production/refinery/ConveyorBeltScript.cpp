#include "production/refinery/ConveyorBeltScript.h"

#include "core/events/EventManagerScript.h"
#include "core/state/Stored.h"
#include "engine/time/Time.h"
#include "production/Pace.h"

#include <cmath>

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {
namespace {

constexpr float kStartSpeed = 1;
constexpr float kBeltIncreaseInSpeed = 0.05f;
constexpr float kMaxSpeed = 7;
/// A whole number of stripes. An offset that grew for hours would lose the precision to move smoothly.
constexpr float kOffsetPeriod = 60;

const StoredFloat kSpeed{"CurrentSpeedConveyorBelt", kStartSpeed};

} // namespace

float ConveyorBeltScript::CurrentSpeed() {
    // The last upgrade may have stepped past the cap.
    return kSpeed.GetWithin(kStartSpeed, kMaxSpeed + kBeltIncreaseInSpeed);
}

void ConveyorBeltScript::SetCurrentSpeed(float value) {
    kSpeed.Set(value);
}

void ConveyorBeltScript::UpdateBeltSpeed() {
    if (currentSpeed < kMaxSpeed) {
        currentSpeed += kBeltIncreaseInSpeed;
        SetCurrentSpeed(currentSpeed);
    } else {
        currentSpeed = kMaxSpeed;
    }
}

void ConveyorBeltScript::OnEnable() {
    _startValue = 0;
    Listen(EventManagerScript::OnSpeedUpgrade, &ConveyorBeltScript::UpdateBeltSpeed);
}

void ConveyorBeltScript::Update() {
    _startValue = std::fmod(_startValue - Time::Delta() * currentSpeed * BoostFactor(), kOffsetPeriod);
    material->textureOffset = {0, _startValue};
}

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
