/*
 * Turns quick taps on the site into a short boost of its speed, with arrows, glows and a
 * vibration. Update hands a press to Press, which counts it towards the bonuses panel and calls
 * Boost if it soon follows a release and hits something. Boost raises the economy's factor and
 * starts a timer, whose end lowers it again through SetBoost. The trail effects are shared with
 * the speed bonus, tempBooster, so the end of a tap leaves them on while that runs.
 */
#include "progression/tap/TapEffectsUpdated.h"

#include "core/economy/GameManagerNew.h"
#include "core/economy/SpeedBonus.h"
#include "core/events/EventManagerScript.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "progression/tap/PointerRay.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/payouts/ParticleManager.h"
#include "screen/sound/SoundManager.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale::inline TapEffect {
namespace {

/// How long a boost outlasts its tap.
constexpr float kBoostTime = 0.55f;
/// The longest gap from a release to a press that makes them quick taps.
constexpr float kMaxTapTime = 1;
constexpr float kTapFactor = 2;
constexpr int kPressesForBonusesPanel = 7;
constexpr float kTapVibration = 2;
constexpr float kEffectInterval = 0.1f;

// The two boosts multiply: a tap gives twice kSpeedBonusFactor while the speed bonus runs, and 2
// without it.
float FactorWithoutTaps() {
    return GameManagerNew::Instance->tempBooster ? kSpeedBonusFactor : 1;
}

} // namespace

void TapEffectsUpdated::PlayTrailEffects() {
    SetAllActive(beltsArrows, true);
    for (const Ref<ParticleSystem>& glow : pumpsGlows)
        glow->Play();
}

void TapEffectsUpdated::StopTrailEffects() {
    if (GameManagerNew::Instance->tempBooster)
        return;
    SetAllActive(beltsArrows, false);
    StopGlows();
}

void TapEffectsUpdated::OnEnable() {
    Listen(EventManagerScript::SpeedBoosterUpdated, &TapEffectsUpdated::CheckSpeedBooster);
}

void TapEffectsUpdated::OnStart() {
    // Counts the start as a release, so a press within the first second already boosts.
    _lastClickTime = Time::Now();
}

void TapEffectsUpdated::Update() {
    if (ParticleManager::IsPointerOverGameObject() || GameManagerNew::Instance->isBoostEnable)
        return;
    // The press comes before the release, so if both fall in one frame the gap is still measured
    // from the release before.
    if (Input::Current().PointerWentDown())
        Press();
    if (Input::Current().PointerWentUp())
        _lastClickTime = Time::Now();
}

void TapEffectsUpdated::StopGlows() {
    for (const Ref<ParticleSystem>& glow : pumpsGlows)
        glow->Stop();
}

void TapEffectsUpdated::Press() {
    CountTowardsBonusesPanel();
    if (Time::Now() - _lastClickTime >= kMaxTapTime)
        return;
    if (const std::optional<Physics::Hit> hit = HitUnderPointer(tapMask))
        Boost(hit->point);
}

void TapEffectsUpdated::CountTowardsBonusesPanel() {
    Object& bonusesPanel = *GamePlayGuiNew::Instance->bonusesPanel;
    if (GameTutorialLatest::Instance || bonusesPanel.IsOn())
        return;
    // Slow presses and those that hit nothing count as well.
    if (++_bonusCountIndex == kPressesForBonusesPanel) {
        bonusesPanel.SetActive(true);
        _bonusCountIndex = 0;
    }
}

void TapEffectsUpdated::Boost(Vec3 hitPoint) {
    ShowParticleForDevice(hitPoint);
    PlayTrailEffects();
    SoundManager::Instance->PlayVibration(kTapVibration);

    GameManagerNew& economy = *GameManagerNew::Instance;
    economy.SetBooster(kTapFactor * FactorWithoutTaps());
    fallBack.Cancel();
    // Each tap restarts the wait: taps at 0 s and 0.4 s end the boost at 0.95 s, not at 0.55 s.
    fallBack = After(kBoostTime, [this] { SetBoost(); });
    // A run of taps announces itself once, and SetBoost sends the matching end.
    if (!economy.IsTap) {
        EventManagerScript::TapSpeedBoosterPressed(true);
        economy.IsTap = true;
    }
}

void TapEffectsUpdated::ShowParticleForDevice(Vec3 hitPoint) {
    tapParticle->Owner().SetPosition(hitPoint).SetActive(true);
    tapParticle->Play();
}

void TapEffectsUpdated::SetBoost() {
    // The factor is worked out afresh, since the speed bonus may have begun or ended since the
    // tap.
    GameManagerNew::Instance->SetBooster(FactorWithoutTaps());
    StopTrailEffects();
    EventManagerScript::TapSpeedBoosterPressed(false);
    GameManagerNew::Instance->IsTap = false;
}

void TapEffectsUpdated::CheckSpeedBooster(bool value, bool /*isFromStore*/) {
    if (!value) {
        StopTrailEffects();
        return;
    }
    effectLoop.Cancel();
    effectLoop = Run(KeepTrailEffectsOn());
}

Sequence TapEffectsUpdated::KeepTrailEffectsOn() {
    // Repeating this also lights arrows and glows that are added while the bonus runs.
    while (GameManagerNew::Instance->tempBooster) {
        PlayTrailEffects();
        co_await Seconds(kEffectInterval);
    }
}

} // namespace tarnvale::inline TapEffect
