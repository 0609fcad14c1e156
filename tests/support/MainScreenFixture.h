/*
 * Puts together the smallest scene in which the rules of the main screen can run, with blank
 * widgets in every slot it fills. A test calls Launch, or Build and later Step if it has to change
 * something before the first frame. From then on it reaches the economy, the screen and the sound
 * through their singletons, and reads results from them or from the widgets.
 */
#pragma once

#include "core/economy/GameManagerNew.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/BasePanel.h"
#include "screen/payouts/ParticleManager.h"
#include "screen/payouts/TextMovement.h"
#include "screen/sound/SoundManager.h"
#include "support/EngineFixture.h"

namespace tarnvale {

/// What every rule takes for granted: the economy, the main screen, sound and payouts, on bare widgets.
class MainScreenFixture : public EngineFixture {
protected:
    static constexpr int kMachines = 12;

    // These accessors dereference the singletons, so they may be used only after Build.
    static GameManagerNew& Game() { return *GameManagerNew::Instance; }
    static GamePlayGuiNew& Gui() { return *GamePlayGuiNew::Instance; }
    static SoundManager& Sound() { return *SoundManager::Instance; }
    static double Balance() { return Game().totalMoney.Purge(); }

    static Object& Hidden(std::string name = "part") { return Part(std::move(name)).SetActive(false); }
    static Text& Label(Object& parent = Root()) { return parent.AddChild("text").Add<Text>({}); }
    // The object is already inactive when the component is added, so the panel starts out closed.
    static BasePanel& Panel(std::string name) { return Hidden(std::move(name)).Add<BasePanel>(); }

    /// Adds them to the scene. They read the store at the next frame.
    static void Build() {
        // Components below the root are created as they are added, so each part finds the ones
        // before it in place. The economy comes first and the screen last.
        Part("economy").Add<GameManagerNew>({.totalMachines = kMachines});
        BuildSound();
        Part("payouts").Add<ParticleManager>({.coinsGoUpPrefab = PopUp, .machinesCoinsGoUpPrefab = PopUp});
        BuildGui();
    }

    /// Up to the first playable frame.
    void Launch() {
        // Values that the components should load must be in the store before this Step.
        Build();
        Step();
    }

private:
    // Serves as a prefab: it is a function that fills the object it is given. Both labels hang
    // below the riser, which is also the thing to move, so the texts travel together while the
    // object itself stays put.
    static TextMovement& PopUp(Object& object) {
        Object& riser = object.AddChild("riser");
        return object.Add<TextMovement>({.earningText = {Label(riser), Label(riser)}, .targetToMove = riser});
    }

    static void BuildSound() {
        // One blank clip is shared by the sources, so a test can tell them apart by source but not
        // by clip. combineAudioSource starts without one.
        const auto clip = std::make_shared<AudioClip>();
        Object& sound = Part("sound");
        sound.Add<SoundManager>({.backGroundSound = sound.Add<AudioSource>(clip, true),
                                 .combineAudioSource = sound.Add<AudioSource>(),
                                 .bonusAppearSound = sound.Add<AudioSource>(clip),
                                 .bonusTimerSound = sound.Add<AudioSource>(clip, true),
                                 .clipAllPanelOpen = clip});
    }

    // Has one child, so code that reaches for the first child of a banner finds something.
    static Object& Banner() {
        Object& banner = Hidden("banner");
        banner.AddChild("tag");
        return banner;
    }

    static void BuildGui() {
        // Designated initialisers must follow the order in which the fields are declared, so a new
        // widget has to go in its proper place. Each slot gets an object of its own, so a change
        // to one widget cannot be mistaken for a change to another.
        auto& gui = Part("main screen")
                        .Add<GamePlayGuiNew>({
                            .totalMoney = Label(),
                            .totalGems = Label(),
                            .employeeCountButton = Part().Add<Button>(),
                            .employeeCountPriceText = Label(),
                            .employeeCountLevelText = Label(),
                            .employeeCountButtonText = Label(),
                            .countUpgradeBanner = Banner(),
                            .employeeSpeedButton = Part().Add<Button>(),
                            .employeeSpeedPriceText = Label(),
                            .employeeSpeedLevelText = Label(),
                            .speedUpgradeBanner = Banner(),
                            .employeeEarningButton = Part().Add<Button>(),
                            .employeeEarningPriceText = Label(),
                            .employeeEarningLevelText = Label(),
                            .earningUpgradeBanner = Banner(),
                            .progressFillBar = Part("bar").AddChild("fill").Add<Image>({}),
                            .progressText = Label(),
                            .fillBarImagePop = Part(),
                            .barTransform = Part(),
                            .barBannerActive = Part(),
                            .barBannerDisable = Part(),
                            .bonusesPanel = Part("bonuses"),
                            .achievementButton = Hidden(),
                            .machineStylesButton = Hidden(),
                        });
        // Assigned once Add has created the screen, so the panels are there by the first Step but
        // not during creation.
        gui.shopPanel = Panel("shop");
        gui.levelUpPanel = Panel("levelUp");
        gui.settingPanel = Panel("settings");
    }
};

} // namespace tarnvale
