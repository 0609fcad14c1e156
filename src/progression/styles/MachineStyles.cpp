/*
 * Loads the machine styles' tuning and progress shortly after the start, saves them when the game
 * is left, and moves the styles panel in and out. It also runs a one-time guide, whose current
 * step is held by which pointing hand is on: first the styles button, then the panel's shop
 * button, then the free chest. A request for the guide only sets a flag, and Update begins it once
 * nothing is in the way. Rows look up their figures here, so the tuning must be read before they
 * are initialized.
 */
#include "progression/styles/MachineStyles.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/NumberList.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/shop/ShopPanel.h"

namespace tarnvale {
namespace {

const StoredFlag kChestTutorialDone{"ChestTutorialDone"};

constexpr float kLoadDelay = 1;
constexpr float kHopTime = 0.1f;
constexpr float kDropTime = 0.075f;

Tween SlideTo(Object& body, float y, float seconds) {
    return Tween::MoveLocal(body, Axis::Y, y, seconds).With(Ease::Linear);
}

} // namespace

// The enum's values are indexes, so the array must keep the order of MachineType. One out of range
// throws.
MachineUpgrade& MachineStyles::Row(MachineType type) const {
    return *machineUpgrades.at(static_cast<std::size_t>(type));
}

int MachineStyles::GetTotalUpgrades(int machineNo) const {
    // At least one card, so that a row never has a bar of zero length to fill.
    return std::max(ClampedEntry(totalUpgradesArray, machineNo), 1);
}

int MachineStyles::GetCashBoost(int machineNo) const {
    // With less, its machines would earn nothing, or eat into the balance.
    return std::max(ClampedEntry(cashBoostArray, machineNo), 1);
}

float MachineStyles::GetUpgradesPercentage(int machineNo) const {
    return ClampedEntry(metaUpgradesPercentageArray, machineNo);
}

bool MachineStyles::IsAllMachinesMax() const {
    return std::ranges::all_of(machineUpgrades, [](const auto& row) { return row->IsMachineMax(); });
}

void MachineStyles::SaveData() const {
    // Until Load has run, the rows have not read their stored progress, and saving would overwrite
    // it.
    if (!hasLoaded)
        return;
    for (const Ref<MachineUpgrade>& row : machineUpgrades)
        row->SaveData();
    kChestTutorialDone.Set(isChestTutorialDone);
}

void MachineStyles::OpenMachineStylesPanel() {
    showPanel->OpenPanel();
    Object& body = *showPanelBody;
    // Stops a closing slide that is still under way, whose end would switch off the panel just
    // opened. The body is then put back at its resting height, because the last close left it
    // below.
    Tween::KillAll(body);
    body.SetLocalPosition({body.LocalPosition().x, showPanelStartPos, 0});
    SlideTo(body, showPanelTargetUpPos, kHopTime).OnComplete([this] {
        SlideTo(*showPanelBody, showPanelStartPos, kHopTime);
    });
    // Also keeps CanGuideBegin false while the panel is open.
    GameManagerNew::Instance->isBlockStationTutorial = true;
    StylesButtonPressed();
}

void MachineStyles::CloseStylesPanel() {
    Tween::KillAll(*showPanelBody);
    // The panel stays on until the slide ends, or the movement would not be seen.
    SlideTo(*showPanelBody, showPanelTargetDownPos, kDropTime).OnComplete([this] {
        showPanel->Owner().SetActive(false);
    });
    GameManagerNew::Instance->isBlockStationTutorial = false;
    GamePlayGuiNew::Instance->bonusesPanel->SetActive(true);
    // An upgrade closes the panel in the middle of the guide, which would leave the shop with no way out.
    if (styleShopButtonHand->IsOn()) {
        // Takes the guide back to its first step and restores the close buttons, so that the
        // player is led in again.
        styleShopButtonHand->SetActive(false);
        SetAllActive(closeButtons, true);
        PointAtStylesButton();
    }
}

void MachineStyles::ShopButtonClicked() {
    isShopOpenFromStyles = true;
    // Must come before the panel closes: it turns the shop hand off, and CloseStylesPanel would
    // take a hand still on for an interrupted guide and start it over.
    StyleShopButtonClicked();
    CloseStylesPanel();
    GamePlayGuiNew::Instance->StoreButtonClick();
}

bool MachineStyles::IsChestTutorialDone() {
    return kChestTutorialDone.Get();
}

// With a threshold of 3, a count of 2 asks for nothing, while 3 or more does. Once the guide has
// begun, later calls in this scene are ignored.
void MachineStyles::CheckForChestGuide(int currentMachines) {
    if (!isChestTutorialDone && isTutorialRemoteCheck && !_isChestGuideCalled &&
        currentMachines >= machinesUnlockedGuideCallIndex)
        _isTutorialCheck = true;
}

void MachineStyles::ChestFreeBuyButtonClicked() {
    chestFreeButton->SetActive(false);
    ChestGuideIsDone();
    SetAllActive(closeButtons, true);
}

void MachineStyles::ChestGuideIsDone() {
    isChestTutorialDone = true;
    // Stored at once, without waiting for the next SaveData, so that a crash does not bring the
    // guide back.
    kChestTutorialDone.Set(true);
}

void MachineStyles::OnCreate() {
    // The first object keeps the place; a later one does not replace it.
    if (!Instance)
        Instance = this;
}

void MachineStyles::OnStart() {
    After(kLoadDelay, [this] { Load(); });
}

void MachineStyles::Update() {
    if (!_isTutorialCheck || !CanGuideBegin())
        return;
    // Both flags change before anything is shown, so the guide begins once and the following
    // frames return early.
    _isChestGuideCalled = true;
    _isTutorialCheck = false;
    GamePlayGuiNew::Instance->HidePopUp();
    PointAtStylesButton();
}

void MachineStyles::OnFocus(bool hasFocus) {
    if (!hasFocus)
        SaveData();
}

void MachineStyles::Load() {
    totalUpgradesArray = TuningInts(&Preferences::meta_total_upgrades_string);
    cashBoostArray = TuningInts(&Preferences::meta_cash_boost_string);
    metaUpgradesPercentageArray = TuningFloats(&Preferences::meta_upgrades_percentage_string);
    // Each row asks for its card total and cash boost as it initializes, so the three lists above
    // must be filled by now.
    for (const Ref<MachineUpgrade>& row : machineUpgrades)
        row->Initialize();

    isTutorialRemoteCheck = Preferences::Instance().is_chest_tutorial == 1;
    machinesUnlockedGuideCallIndex = Preferences::Instance().styles_guide_call;
    isChestTutorialDone = IsChestTutorialDone();
    // Set last, so that SaveData cannot write a half-loaded state.
    hasLoaded = true;
}

bool MachineStyles::CanGuideBegin() const {
    // The button that it points at comes with the end of the tutorial. Another panel's closing may have
    // lifted the block while this one or a chest still shows. A chest that was bought as the shop closed
    // would cover the guide's panels, and then bring back the shop with its way out hidden. Nor does it start
    // under a panel that shows beside the stack.
    const GameManagerNew& economy = *GameManagerNew::Instance;
    const GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    return !economy.isBlockStationTutorial && !economy.isChestPanelOpen && !showPanel->Owner().IsOn() &&
           !dynamic_cast<const ShopPanel&>(gui.ShopPanel()).IsChestOnItsWay() &&
           gui.machineStylesButton->IsOn() && !gui.IsPanelShownBesideStack();
}

void MachineStyles::PointAtStylesButton() {
    infoPanelStylesPanel->SetActive(true);
    GamePlayGuiNew::Instance->bonusesPanel->SetActive(false);
    styleButtonOpenHand->SetActive(true);
}

void MachineStyles::StylesButtonPressed() {
    // The hand being on means that the guide is at this step. Otherwise an ordinary opening of the
    // panel leaves the close buttons alone.
    if (!styleButtonOpenHand->IsOn())
        return;
    infoPanelStylesPanel->SetActive(false);
    SetAllActive(closeButtons, false);
    styleButtonOpenHand->SetActive(false);
    styleShopButtonHand->SetActive(true);
}

void MachineStyles::StyleShopButtonClicked() {
    if (!styleShopButtonHand->IsOn())
        return;
    styleShopButtonHand->SetActive(false);
    // The free chest appears only by this step of the guide, and ChestFreeBuyButtonClicked hides
    // it again.
    chestFreeButton->SetActive(true);
}

} // namespace tarnvale
