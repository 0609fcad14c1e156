#pragma once

#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace tarnvale {

struct TapEffectsWiring {
    /// The layers that a tap can hit.
    LayerMask tapMask;
    /// Moved to where the tap hits.
    Ref<ParticleSystem> tapParticle;
    // Shown during a boost. Stations that are built later may add their own.
    std::vector<Ref<Object>> beltsArrows = {};
    std::vector<Ref<ParticleSystem>> pumpsGlows = {};
};

inline namespace TapEffect {

/// Speeds the site up for as long as the player keeps tapping it.
class TapEffectsUpdated : public Wired<TapEffectsWiring> {
public:
    using Wired::Wired;

    void PlayTrailEffects();
    /// They stay on while the speed bonus runs.
    void StopTrailEffects();

    void OnCreate() override { StopGlows(); }
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

private:
    void StopGlows();
    void Press();
    void CountTowardsBonusesPanel();
    void Boost(Vec3 hitPoint);
    void ShowParticleForDevice(Vec3 hitPoint);
    /// Falls back to the speed without taps.
    void SetBoost();
    void CheckSpeedBooster(bool value, bool isFromStore);
    Sequence KeepTrailEffectsOn();

    double _lastClickTime = 0;
    int _bonusCountIndex = 0;
    Timer fallBack;
    Timer effectLoop;
};

} // namespace TapEffect
} // namespace tarnvale
