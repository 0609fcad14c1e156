#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tarnvale {

struct HudScriptWiring {
    /// The bar shows while it runs; the button and its badge while a level is due.
    Ref<Object> levelFillBarParent;
    Ref<Object> levelButton;
    Ref<Image> levelFillBar;
    Ref<Text> levelText;
    Ref<Object> freeButton;
};

/// The player's level, and the bar that makes the next one due. It sits on an object that is always on,
/// made after the economy manager's.
class HudScript : public Wired<HudScriptWiring> {
public:
    using Wired::Wired;

    static int CurrentLevel();

    void StartLevelFillBar(int timeToComplete);
    /// Shows the level button. At level 0 only a tutorial does so.
    void ShowTutorial();
    void LevelUp();

    /// At a few levels, asks a little later whether the player likes the game.
    void RateUsLevelUpCondition();
    /// The prompt that comes once, after long play, and the one that comes every few hours.
    static void ShowRateUsPanel1();
    static void ShowRateUsPanel2();

    void OnCreate() override;
    void OnDisable() override;

private:
    void OnBarFilled();
    static void TellTutorial();
};

} // namespace tarnvale
