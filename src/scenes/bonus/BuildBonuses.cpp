/*
 * Builds three timed bonuses from one description apiece, with a hidden offer button, a panel that
 * explains the bonus, and the switch to gold for the golden one. A click on the offer opens the
 * panel through BoostersUIManagerNew, and the panel's direct button calls the matching method of
 * the economy. The economy's golden events then start and stop the golden look. The economy, the
 * gui, the bonuses group, the shared materials and the conveyors have to exist beforehand.
 */
#include "core/economy/GameManagerNew.h"
#include "core/economy/SpeedBonus.h"
#include "core/tuning/Preferences.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/refinery/ConveyorBeltScript.h"
#include "progression/bonus/BoostersUIManagerNew.h"
#include "progression/bonus/GoldenBooster.h"
#include "progression/bonus/GoldenBoosterNew.h"
#include "progression/bonus/InGameBooster.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/CashOffer.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/LiveText.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/Places.h"
#include "screen/main/GamePlayGuiNew.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

using namespace Ui;

// What sets one bonus apart from another; the builders below share the rest. A plan is a
// temporary, so whatever outlives the build must copy what it needs.
struct BonusPlan {
    /// In its button's label and its picture's name.
    std::string name;
    std::string caption;
    std::string message;
    Color color;
    Color stageColor;
    // Also tells AddBonus whether this is the speed bonus.
    RewardType video;
    // A pointer to a member, so that one builder can wire a different method of the economy for
    // each bonus.
    void (GameManagerNew::*activate)();
    // A function and not a number, so the length is read when the text is made and not when the
    // plan is written.
    std::function<int()> seconds;
};

// Carries references from AddBonus to the wiring in BuildBonuses. The parts themselves belong to
// the scene's objects.
struct Bonus {
    ButtonScript& offer;
    Button& button;
    BasePanel& panel;
};

BasePanel& AddBonusPanel(GameScene& game, const BonusPlan& plan) {
    const Panel panel = AddPanel(
        game.panels,
        {.name = "bonus", .title = plan.caption + " BONUS", .size = kShowcaseCard, .color = plan.color});
    AddPicture(AddShowcase(panel.card, plan.stageColor, plan.message), Stretch(), "bonus-" + plan.name);
    // The function is copied into the lambda because the plan is gone once AddBonus has returned,
    // while the text stays on the panel.
    AddShowcasePlate(panel.card, "bonus.time").Owner().Add<LiveText>([seconds = plan.seconds] {
        return fmt::format("{} sec", seconds());
    });
    const Offer offer = AddOffer(panel.card, kShowcaseButton, "bonus", plan.video, "ACTIVATE");

    auto& popUp = panel.object.Add<BasePanel>();
    popUp.isCheckBlockStationTutorial = true;
    panel.close->onClick.Add(popUp, &BasePanel::ClosePanel);
    // The direct button starts the bonus straight on the economy, so that must be set before the
    // panel is built.
    offer.direct.button.onClick.Add(*game.economy, plan.activate);
    return popUp;
}

/// A frame round the button runs down like a clock.
Image& AddDrainingFrame(Object& parent) {
    constexpr float kWidth = 17;
    constexpr float kRadius = 54;
    // The negative inset pushes the track 17 beyond the parent on each side, so it shows as a
    // border round a button that fills the parent.
    Object& track = AddBox(parent, Stretch(-kWidth), Palette::kInk, kRadius).Owner();
    // The radius shrinks by the same amount as the inset, which keeps the inner and outer corners
    // parallel.
    Image& fill = AddBox(track, Stretch(kRim), Palette::kYellow, kRadius - kRim);
    fill.fillMethod = Image::FillMethod::Radial;
    return fill;
}

Bonus AddBonus(GameScene& game, const BonusPlan& plan) {
    // Button, frame and script all live under this holder, so activating it shows them together,
    // and none is seen before that.
    Object& holder = AddGroup(*game.bonuses, plan.name + " bonus", Places::kOffer).SetActive(false);
    holder.Add<Motion>(Motion::PopIn(0.2f));
    Image& fill = AddDrainingFrame(holder);
    const ButtonParts button = AddSideButton(holder, Stretch(), "open." + plan.name, "bonus-" + plan.name,
                                             plan.caption, plan.stageColor);
    AddPulse(button.icon->Owner(), 0.14f);
    return {holder.Add<ButtonScript>(
                {.fillAmountImage = fill, .isSpeedBooster = plan.video == RewardType::speed_bonus}),
            button.button, AddBonusPanel(game, plan)};
}

/// Gold dust in the air, over all of the land.
ParticleSystem& AddGlitter(Object& site) {
    // At 130 a second and 1.6 seconds of life, about 208 specks are in the air at once, just under
    // the limit of 220. Raising the rate or the lifetime calls for a higher limit too. It is
    // played and stopped by the golden events.
    return site.AddChild("glitter", {0, 8, -20})
        .Add<ParticleSystem>({.sprite = "sparkle",
                              .rate = 130,
                              .maxParticles = 220,
                              .lifetime = 1.6f,
                              .velocity = kUp * 2.f,
                              .area = {75, 6, 115},
                              .startSize = 4,
                              .startColor = Palette::kGolden.Lighter(0.5f),
                              .endColor = Palette::kGolden});
}

/// The conveyors run on gold, as the cans on them do.
std::vector<ChangeMaterialGolden> Gildable(const GameScene& game) {
    // Pairs each belt's material with the colour it has now, so the belts must be on the site, in
    // their normal colours, when this runs. A belt added later is not in the list.
    std::vector<ChangeMaterialGolden> materials;
    for (const ConveyorBeltScript* belt : game.site.GetAll<ConveyorBeltScript>())
        materials.push_back({belt->material, belt->material->color});
    return materials;
}

// Records the present colours as the ones to go back to, so it must run before a golden bonus can
// begin.
void AddGoldenLook(GameScene& game) {
    // Oil in a pipe and oil on the ground are the same crude.
    auto& oil = game.managers.Add<GoldenBooster>({.goldenSoilMaterial = game.goldenMaterial,
                                                  .normalMaterial = game.normalMaterial,
                                                  .originalOilMaterial = game.oilMaterial,
                                                  .groundOilMaterial = game.oilMaterial,
                                                  .oilOriginalColor = game.oilMaterial->color,
                                                  .groundOilMaterialColor = game.oilMaterial->color,
                                                  .independantMaterials = Gildable(game)});
    auto& metal = game.managers.Add<GoldenBoosterNew>({.goldenMaterial = game.goldenMaterial});
    ParticleSystem& glitter = AddGlitter(game.site);

    // What is added here needs its opposite among the listeners below, or it would stay golden
    // after the bonus ends.
    Event<>& begins = game.economy->goldenMaterialActiveMethod;
    begins.Add(oil, &GoldenBooster::ActiveGoldenBoost);
    begins.Add(metal, &GoldenBoosterNew::ActiveGoldenBoost);
    begins.Add(glitter, &ParticleSystem::Play);
    Event<>& ends = game.economy->goldenMaterialDisableMethod;
    ends.Add(oil, &GoldenBooster::DisableGoldenBoost);
    ends.Add(metal, &GoldenBoosterNew::DisableGoldenBoost);
    ends.Add(glitter, &ParticleSystem::Stop);
}

} // namespace

void BuildBonuses(GameScene& game) {
    const Bonus super =
        AddBonus(game, {.name = "super",
                        .caption = "SUPER",
                        .message = "Super machines take over!",
                        .color = Palette::kRed,
                        .stageColor = Color::Hex(0x35B9B0),
                        .video = RewardType::super_bonus,
                        .activate = &GameManagerNew::ActivateSuperBooster,
                        .seconds = [] { return Preferences::Instance().super_boost_stay_time; }});
    // The length is a constant here, cut to whole seconds, while the other two read theirs from
    // Preferences.
    const Bonus speed = AddBonus(game, {.name = "speed",
                                        .caption = "SPEED",
                                        .message = "Everything runs twice as fast!",
                                        .color = Palette::kSpeed,
                                        .stageColor = Color::Hex(0x3F6FD8),
                                        .video = RewardType::speed_bonus,
                                        .activate = &GameManagerNew::ActivateSpeedBooster,
                                        .seconds = [] { return static_cast<int>(kSpeedBonusSeconds); }});
    // The multiplier is written into the message once, during the build, so it must have its value
    // by now; a later change would not show in the panel.
    const Bonus golden =
        AddBonus(game, {.name = "golden",
                        .caption = "GOLDEN",
                        .message = fmt::format("Golden oil pays x{}!", game.economy->goldenRewardMultiplier),
                        .color = Palette::kProfit,
                        .stageColor = kGemGround,
                        .video = RewardType::golden_bonus,
                        .activate = &GameManagerNew::ActivateGoldenBooster,
                        .seconds = [] { return Preferences::Instance().golden_boost_time; }});

    Object& bonuses = game.managers.AddChild("bonuses");
    bonuses.Add<InGameBooster>(
        {.superBoosterNew = super.offer, .speedBoosterNew = speed.offer, .goldenBoosterNew = golden.offer});
    // The scripts were added to the holders, so their owners are the whole offers, frame included,
    // and not just the buttons inside.
    auto& panels = bonuses.Add<BoostersUIManagerNew>({.speedBoosterPanel = speed.panel,
                                                      .goldenBoosterPanel = golden.panel,
                                                      .superBulldozerPanel = super.panel,
                                                      .speedBoosterButtonNew = speed.offer.Owner(),
                                                      .goldenBoosterButtonNew = golden.offer.Owner(),
                                                      .superBulldozerButtonNew = super.offer.Owner()});
    super.button.onClick.Add(panels, &BoostersUIManagerNew::OpenSuperBulldozerPanel);
    speed.button.onClick.Add(panels, &BoostersUIManagerNew::OpenSpeedBoosterPanel);
    golden.button.onClick.Add(panels, &BoostersUIManagerNew::OpenGoldenBoosterPanel);
    game.gui->boosterUiManager = panels;

    AddGoldenLook(game);
}

} // namespace tarnvale
