#include "screen/panels/SettingPanel.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale::inline UI {
namespace {

/// The setting changes first, so a switch is heard and felt only as far as it now allows.
void Switch(bool& setting, const Toggle& toggle, Object& onMark) {
    setting = toggle.IsOn();
    SoundManager::Instance->PlaToggleSound();
    onMark.SetActive(setting);
    SoundManager::Instance->PlayVibration(SoundManager::kSoftBuzz);
}

/// Taking the stored setting is no switch: it is neither heard nor felt.
void Show(bool setting, Toggle& toggle, Object& onMark) {
    toggle.SetOnSilently(setting);
    onMark.SetActive(setting);
}

} // namespace

void SettingPanel::SoundUpdate() {
    Switch(GameManagerNew::Instance->IsSoundOn, *soundToggle, *soundOn);
}

void SettingPanel::MusicUpdate() {
    if (musicToggle->IsOn())
        SoundManager::Instance->EnableBgSound();
    else
        SoundManager::Instance->DisableBgSound();
    Switch(GameManagerNew::Instance->IsMusicOn, *musicToggle, *musicOn);
}

void SettingPanel::VibrationUpdate() {
    Switch(GameManagerNew::Instance->IsVibrationOn, *vibrationToggle, *vibrationOn);
}

void SettingPanel::OnStart() {
    const GameManagerNew& game = *GameManagerNew::Instance;
    Show(game.IsSoundOn, *soundToggle, *soundOn);
    Show(game.IsMusicOn, *musicToggle, *musicOn);
    Show(game.IsVibrationOn, *vibrationToggle, *vibrationOn);
}

} // namespace tarnvale::inline UI
