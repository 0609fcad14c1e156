/*
 * Builds the goals panel with its scrolling list of rows, and the toast for a goal that has been
 * reached, then wires both to one AchievementsManager. A single list of achievements makes the
 * rows and goes to the manager too, so a row and its goal share the same index. The scene's gui,
 * its achievement button, the managers object, the economy's panels parent and the column must be
 * there first, as they are used at once.
 */
#include "engine/ui/Flow.h"
#include "engine/ui/ScrollView.h"
#include "progression/achievements/AchievementCompleteTab.h"
#include "progression/achievements/AchievementsManager.h"
#include "scenes/achievements/Goals.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/ButtonLook.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"
#include "screen/main/GamePlayGuiNew.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

using namespace Ui;

/// The toast's local y, from the middle of its place.
constexpr float kToastAway = 900;
/// Taller than its place, for the goal's name under the heading.
constexpr Vec2 kToastSize{720, 190};

// Positions are measured from the card's middle: the icon reaches 442 to the left and the claim
// button 442 to the right, which leaves 23 free at either side of a 930 wide card. The position
// also goes into the labels, so the fourth row's mission is "achievement.3.mission". Mission,
// progress and reward start blank, for the tab to hold.
AchievementUiTab& AddRow(Object& list, AchievementType type, int position) {
    const std::string label = fmt::format("achievement.{}", position);
    Object& row = AddCard(list, At({0, 0}, {930, 240}), Palette::kCard, 36);
    // The name is part of the row's stored keys.
    row.name = fmt::format("Achievement{}", position);

    AddPicture(AddInset(row, At({-360, 7}, {164, 180}), Palette::kGlass, 28), Stretch(12), IconOf(type));
    Text& mission = AddOutlined(row, At({90, 72}, {692, 60}), "", 44, label + ".mission");
    mission.color = Palette::kInk;
    mission.outline = 0;
    mission.align = Text::Align::Left;
    const Bar bar = AddBar(row, At({-108, -22}, {296, 64}), Palette::kBuy, label + ".progress");
    AddPicture(row, At({88, -22}, {68, 68}), "gem");
    Text& gems = AddOutlined(row, At({162, -22}, {80, 64}), "", 50, label + ".reward");
    const ButtonParts claim =
        AddButton(row, At({330, -26}, {224, kLeastTouch}), {.label = label, .text = "CLAIM"});

    // Starts switched off, and is handed to the tab so that it can be turned on later.
    Component& shine = AddShine(claim.face);
    shine.SetEnabled(false);
    return row.Add<AchievementUiTab>({
        .missionText = mission,
        .gemsText = gems,
        .numberOfAchievementsText = bar.text,
        .claimText = claim.text,
        .fillBar = bar.fill,
        .progressGroup = bar.object,
        .claimButton = claim.button,
        ._shinyEffect = shine,
    });
}

std::vector<Ref<AchievementUiTab>> AddRows(Object& card, const Achievements& achievements) {
    Object& well = AddInset(card, Stretch(36, kTitleRoom + 10, 36, 50));
    Object& list = ScrollView::Make(AddGroup(well, "goals", Stretch(0, kRim, 0, 0)), 0).Content();
    list.Add<Flow>({.spacing = {0, 16}, .padding = 18, .fitsHeight = true});
    std::vector<Ref<AchievementUiTab>> rows;
    // The size is read before the new row is stored, so the first goal gets position 0 and the
    // index in the result matches the number in the row's name.
    for (const MyAchievements& entry : achievements.myAchievements)
        rows.emplace_back(AddRow(list, entry.achievementType, static_cast<int>(rows.size())));
    return rows;
}

// The component sits on the outer group, which keeps its place, while the card inside it slides
// between startPos 900 and movePos 0. The group starts inactive, so the waiting card does not
// show.
AchievementCompleteTab& AddToast(Object& column) {
    Object& toast = AddGroup(column, "goal toast", Places::kToast).SetActive(false);
    Object& tab = AddCard(toast, At({0, kToastAway}, kToastSize), Palette::kSpeed, 48);
    AddPicture(tab, At(Anchor::kLeft, {84, 10}, {140, 140}), "trophy");
    AddOutlined(tab, Stretch(170, 14, 130, 92), "Goal reached!", 54, "achievements.toast");
    Text& goal = AddOutlined(tab, Stretch(170, 90, 130, 24), "", 40, "achievements.toast.goal");
    goal.color = Palette::kGolden;
    Object& check = AddPicture(tab, At(Anchor::kRight, {-74, 8}, {96, 96}), "check").Owner();
    return toast.Add<AchievementCompleteTab>(
        {.tab = tab, .checkTab = check, .goalText = goal, .movePos = 0, .startPos = kToastAway});
}

} // namespace

void BuildAchievements(GameScene& game) {
    const Panel panel =
        AddPanel(game.panels,
                 {.name = "achievements", .title = "GOALS", .size = kLargestCard, .color = Palette::kProfit});
    auto& popUp = panel.object.Add<BasePanel>();
    popUp.isCheckBlockStationTutorial = true;

    const Achievements achievements = AllAchievements();
    Object& button = *game.gui->achievementButton;
    // The button must already carry its ButtonLook: the manager takes the face together with the
    // colour it has at rest.
    const ButtonLook& look = *button.Get<ButtonLook>();
    auto& manager = game.managers.AddChild("achievements")
                        .Add<AchievementsManager>({
                            .achievements = achievements,
                            .achievementUiTabs = AddRows(panel.card, achievements),
                            .mainAchievementButton = button,
                            .mat = look.face,
                            .achievementCompleteTab = AddToast(*game.column),
                            .AchievementPanel = popUp,
                            .restingColor = look.color,
                        });
    // Opening and closing both go through the manager and not straight to the panel.
    button.Get<Button>()->onClick.Add(manager, &AchievementsManager::ActiveAchievementPanel);
    panel.close->onClick.Add(manager, &AchievementsManager::HideAchievementPanel);
}

} // namespace tarnvale
