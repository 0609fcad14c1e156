#pragma once

#include "screen/panels/BasePanel.h"

namespace tarnvale {
class Toggle;
}

namespace tarnvale::inline UI {

struct SettingPanelWiring {
    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
    Ref<Toggle> vibrationToggle;
    /// Each is shown while its switch is on.
    Ref<Object> soundOn;
    Ref<Object> musicOn;
    Ref<Object> vibrationOn;
};

/// The sound, music and vibration switches. They are stored at the next save.
class SettingPanel : public Wired<SettingPanelWiring, BasePanel> {
public:
    using Wired::Wired;

    /// For the scene to bind to the toggles' `onValueChanged`.
    void SoundUpdate();
    void MusicUpdate();
    void VibrationUpdate();

    void OnStart() override;
};

} // namespace tarnvale::inline UI
