#include "progression/bonus/ButtonScript.h"

#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "progression/bonus/InGameBooster.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale::inline TimeBonusScripts {
namespace {

constexpr float kTimerSoundDelay = 0.1f;

} // namespace

void ButtonScript::ShowButton() {
    Owner().SetActive(true);
    fillAmountImage->fillAmount = 1;
    SoundManager::Instance->PlayBonusAppearSound();
    After(kTimerSoundDelay, [this] { playTimerSound(); });
    // The fill drains on after a tap has hidden the button, and so always lets the next bonus come.
    Tween::Fill(*fillAmountImage, 0, static_cast<float>(Preferences::Instance().bonus_timed_stay))
        .With(Ease::Linear)
        .OnComplete([this] { RunOut(); });
}

void ButtonScript::playTimerSound() const {
    // A tap may have hidden the button already, and then nothing would stop the ticking.
    if (Owner().IsOn())
        SoundManager::Instance->PlayBonusTimerSound();
}

void ButtonScript::RunOut() {
    Owner().SetActive(false);
    SoundManager::Instance->StopBonusTimerSound();
    InGameBooster::ResetDelay();
}

} // namespace tarnvale::inline TimeBonusScripts
