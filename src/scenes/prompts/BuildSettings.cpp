/*
 * Builds the settings panel: three rows, each with an icon, a caption and a switch, whose parts
 * all go to one SettingPanel on the panel object. Each switch calls its own update method there.
 * The finished component is stored in game.gui, which therefore has to be set first.
 */
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/SettingPanel.h"

namespace tarnvale {
namespace {

using namespace Ui;

/// `setting` is also the name of its icon.
Switch AddRow(Object& card, int row, const std::string& setting, std::string caption) {
    // Rows are 170 high and 194 apart, which leaves a gap of 24.
    Object& inset = AddInset(card, Places::FromTop(0, kTitleRoom + 90 + 194.f * row, {790, 170}));
    AddPicture(inset, At(Anchor::kLeft, {90, -2}, {120, 120}), setting);
    // The icon spans 30 to 150 from the left and the switch 30 to 270 from the right, so insets of
    // 180 and 290 keep the caption clear of both.
    Text& text = AddBody(inset, Stretch(180, 6, 290, 0), std::move(caption), 56);
    text.wraps = false;
    text.align = Text::Align::Left;
    return AddSwitch(inset, At(Anchor::kRight, {-150, -2}, {240, 120}), "settings." + setting);
}

} // namespace

void BuildSettings(GameScene& game) {
    const Panel panel = AddPanel(game.panels, {.name = "settings", .title = "SETTINGS", .size = {900, 740}});
    const Switch sound = AddRow(panel.card, 0, "sound", "Sound");
    const Switch music = AddRow(panel.card, 1, "music", "Music");
    const Switch vibration = AddRow(panel.card, 2, "vibration", "Vibration");

    auto& settings = panel.object.Add<SettingPanel>({
        .soundToggle = sound.toggle,
        .musicToggle = music.toggle,
        .vibrationToggle = vibration.toggle,
        .soundOn = sound.on,
        .musicOn = music.on,
        .vibrationOn = vibration.on,
    });
    settings.isCheckBlockStationTutorial = true;
    sound.toggle.onValueChanged.Add(settings, &SettingPanel::SoundUpdate);
    music.toggle.onValueChanged.Add(settings, &SettingPanel::MusicUpdate);
    vibration.toggle.onValueChanged.Add(settings, &SettingPanel::VibrationUpdate);
    panel.close->onClick.Add(settings, &SettingPanel::ClosePanel);
    game.gui->settingPanel = settings;
}

} // namespace tarnvale
