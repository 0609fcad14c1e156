/*
 * Holds the state of the economy from load to save. OnStart loads the stored values, or first
 * stores those of a new game, and only then prepares upgrades, sound and achievements. Update
 * judges taps and moves the count-ups on. Losing focus, pausing and being disabled lead to
 * SaveData, which pays out what is still on its way before it writes. ReadStoredState and
 * WriteStoredState are a pair and have to cover the same fields.
 */
#include "core/economy/GameManagerNew.h"

#include "core/events/EventManagerScript.h"
#include "core/state/DataManager.h"
#include "core/state/Stored.h"
#include "core/tuning/NumberList.h"
#include "core/tuning/TuningTable.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "progression/achievements/AchievementsManager.h"
#include "progression/bonus/BoostersUIManagerNew.h"
#include "progression/vip/VipScript.h"
#include "screen/loading/LoadingScene.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale {
namespace {

// A money reward is fully paid after 2 seconds. Gems start at 0.75 and are done at 2.25.
constexpr float kMoneyWaitSeconds = 1;
constexpr float kMoneyRunSeconds = 1;
constexpr float kGemWaitSeconds = 0.75f;
constexpr float kGemRunSeconds = 1.5f;
constexpr float kReportAchievementsAfter = 1;
constexpr float kSaveTuningAfter = 2;
constexpr float kLongestClickPixels = 10;
constexpr float kLongestClickSeconds = 1;
constexpr int kFallbackAchievementReward = 5;

const StoredInt kIsMetaApplied{"isMetaApplied"};

/// The names under which an upgrade's level and time factor are stored.
struct StoredUpgrade {
    const char* levelName;
    int GameManagerNew::*level;
    const char* timeFactorName;
    float GameManagerNew::*timeFactor;
};
// Reading and writing both walk this table, so an upgrade added here is loaded and saved alike.
// The names are storage keys: after a rename, values saved under the old one would no longer be
// found.
constexpr StoredUpgrade kStoredUpgrades[] = {
    {"SpeedIndex", &GameManagerNew::speedIndex, "timeToUpdateSpeedFactor",
     &GameManagerNew::timeToUpdateSpeedFactor},
    {"CountIndex", &GameManagerNew::countIndex, "timeToUpdateCountFactor",
     &GameManagerNew::timeToUpdateCountFactor},
    {"EarningIndex", &GameManagerNew::earningIndex, "timeToUpdateEarningFactor",
     &GameManagerNew::timeToUpdateEarningFactor},
};

Money Normalised(Money price) {
    return Money::Multiply(price, 1.0);
}

void SaveAbTestData() {
    Preferences::Instance().Save();
}

// The flag is stored, so the meta event goes out once rather than at each start. With no
// AnalyticEvents the flag stays unset, and a later start can still send the event.
void SendStartEvents() {
    if (!AnalyticEvents::Instance)
        return;
    if (kIsMetaApplied.Get() == 0) {
        AnalyticEvents::MetaLoopEvent();
        kIsMetaApplied.Set(1);
    }
    AnalyticEvents::Log_join_panel_getEvent(Preferences::Instance().join_panel_string);
    AnalyticEvents::Log_world_join_getEvent(Scenes::Current().ActiveName());
}

} // namespace

// The callbacks capture `this`, so the manager must stay at its address while the count-ups live.
// As members, they end with it.
GameManagerNew::GameManagerNew(Wiring wiring)
    : Wired(wiring),
      moneyCountUps(kMoneyWaitSeconds, kMoneyRunSeconds, [this](double step) { return DepositMoney(step); }),
      gemCountUps(kGemWaitSeconds, kGemRunSeconds, [this](double step) { return DepositGems(step); }) {}

int GameManagerNew::GetAchievementReward(int index) const {
    return ClampedEntry(achievementRewardArray, index, kFallbackAchievementReward);
}

// A tuned target of zero or less counts as not set, and the achievement's own target is used.
int GameManagerNew::GetAchievementTarget(int index, int ownTarget) const {
    const int tuned = ClampedEntry(achievementTargetArray, index);
    return tuned > 0 ? tuned : ownTarget;
}

void GameManagerNew::SetAchievementEvent(AchievementType type, int value) {
    EventManagerScript::OnAchievementCompleted(type, value);
}

void GameManagerNew::SetAchievementsEventOnStartForGameManger() const {
    SetAchievementEvent(AchievementType::SpeedLevel, speedIndex);
    SetAchievementEvent(AchievementType::ProfitLevel, earningIndex);
    AchievementsManager::Report(AchievementType::SpendGems, AchievementsManager::GemsDetectAchievement);
    AchievementsManager::Report(AchievementType::SpeedBooster, AchievementsManager::SpeedBoosterAchievement);
    AchievementsManager::Report(AchievementType::GoldenBooster,
                                AchievementsManager::GoldenBoosterAchievement);
    AchievementsManager::Report(AchievementType::SuperBooster, AchievementsManager::SuperBoosterAchievement);
}

void GameManagerNew::SetVipStagesOnTutorialComplete() {
    if (vipScript)
        vipScript->Owner().SetActive(true);
}

void GameManagerNew::CheckForShopBoosterDiamondsGuide() {
    // The exchange runs only when there are enough gems. The first call that gets that far sets
    // the flag and goes on, and later ones return here.
    if (totalDiamonds < guideRequiredDiamonds || std::exchange(_isGuideCalled, true))
        return;
    GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    if (gui.IsShopShown())
        gui.StoreGemsGuideButtonClick();
    else
        gui.HidePopUp();
}

void GameManagerNew::ShopBoosterGuideIsDone() {
    DataManager::SetIsDiamondsBoosterGuideDone(1);
}

void GameManagerNew::ActiveVip() {
    GamePlayGuiNew::Instance->boosterUiManager->HideSuperBoosterPanel();
}

void GameManagerNew::SaveData() {
    // Before loading, the fields hold only their initial values, and writing those would wipe the
    // player's progress.
    if (!isLoaded)
        return;
    // Rewards still counting up exist only in memory. Paying them out now puts them into the
    // totals that are written below.
    const bool moneyArrived = moneyCountUps.Settle();
    const bool gemsArrived = gemCountUps.Settle();
    Platform::Current().store.FlushAfter([this] {
        WriteStoredState();
        Preferences::Instance().Save();
    });

    // A manager that is going down with its scene has nobody left to tell.
    if (!IsRunning())
        return;
    // The counters on screen are told only after the write, and only if a count-up was under way.
    if (moneyArrived)
        EventManagerScript::MoneyUpdateCalled();
    if (gemsArrived)
        AnnounceGems();
}

void GameManagerNew::OnCreate() {
    if (vipScript)
        vipScript->Owner().SetActive(false);
    // The first manager stays the shared one. A second removes itself and leaves Instance alone.
    if (Instance)
        Owner().Destroy();
    else
        Instance = this;
}

// Gems granted through the event take the slow way and count up rather than arrive at once.
void GameManagerNew::OnEnable() {
    Listen(EventManagerScript::OnDiamondsUpdate, &GameManagerNew::UpdateDiamondsInterval);
}

void GameManagerNew::OnStart() {
    Preferences& tuning = Preferences::Instance();
    if (internetObject && tuning.internet_dependent == 1)
        internetObject->SetActive(true);
    else
        isInternetAvailable = true;
    SendStartEvents();
    if (machineStylesObject)
        machineStylesObject->SetActive(true);

    // Comes before the delayed achievement report further down, which sends the loaded upgrade
    // levels.
    LoadEconomy();
    if (tuning.isOneTimeDataSet == 0)
        tuning.SetIsOneTimeDataSet(1);

    if (LoadingScene::Instance)
        LoadingScene::Instance->DisableMe();
    After(kSaveTuningAfter, SaveAbTestData);
    // OnCreate hid the VIP object. With a tutorial present it stays hidden until
    // SetVipStagesOnTutorialComplete is called.
    if (!GameTutorialLatest::Instance)
        SetVipStagesOnTutorialComplete();
    UpdateSatisfiedSpeed();
    After(kReportAchievementsAfter, [this] { SetAchievementsEventOnStartForGameManger(); });
    if (AchievementsManager::instance)
        AchievementsManager::instance->Initialize();
}

void GameManagerNew::Update() {
    FilterTap();
    // True while a reward is being paid, so the display is refreshed on those frames and left
    // alone on the others.
    if (moneyCountUps.Advance(Time::Delta()))
        EventManagerScript::MoneyUpdateCalled();
    if (gemCountUps.Advance(Time::Delta()))
        AnnounceGems();
}

void GameManagerNew::OnDisable() {
    Log::Info("Save Data On Disable");
    // Saves before the sequences are stopped.
    SaveData();
    StopSequences();
}

void GameManagerNew::OnFocus(bool hasFocus) {
    if (hasFocus)
        return;
    Log::Info("Save Data On Focus Lost");
    SaveData();
}

// Leaving the game brings a focus loss and then a pause, so SaveData runs twice. The second time
// no rewards are left to settle.
void GameManagerNew::OnPause(bool isPaused) {
    if (!isPaused)
        return;
    Log::Info("Save Data On Pause");
    SaveData();
}

void GameManagerNew::LoadEconomy() {
    // Set before the new game's SaveData below, which would otherwise return without writing.
    isLoaded = true;
    // A new game is written out first and then read back like any other, so both kinds of start go
    // through ReadStoredState. The gems and the boost flag come from DataManager, as the write
    // would otherwise replace its starting values with the fields' own.
    if (DataManager::IsFirstTimeStart() == 0) {
        // The rest of a new game is the fields' initial values.
        totalDiamonds = DataManager::TotalDiamonds();
        isBoostEnable = DataManager::IsBoostEnable() == 1;
        DataManager::SetIsFirstTimeStart(1);
        IsMusicOn = IsSoundOn = IsVibrationOn = true;
        SaveData();
    }
    ReadStoredState();
    SetUpUpgrades();
    achievementRewardArray = ReadList(&Preferences::achievements_reward);
    achievementTargetArray = ReadList(&Preferences::achievements_target);
    SoundManager::Instance->InitializeSound();
}

void GameManagerNew::ReadStoredState() {
    totalMoney = DataManager::TotalMoney();
    currentEarningAmount = DataManager::EmployeeCurrentEarningAmount();
    currentEarningUpgradePrice = Normalised(DataManager::EmployeeEarningUpgradeAmount());
    currentEmployeeCountPrice = Normalised(DataManager::EmployeeCountUpgradeAmount());
    currentSpeedUpgradePrice = Normalised(DataManager::EmployeeSpeedUpgradeAmount());
    _totalEmployeesUnlocked = DataManager::TotalEmployeesUnlocked();
    // A damaged speed reads as 0, at which no machine would ever earn again.
    if (const float speed = DataManager::EmployeeCurrentSpeed(); speed > 0)
        employeeSpeed = speed;
    // The table holds pointers to members, so `this->*` reaches the field that belongs to the
    // stored name.
    for (const StoredUpgrade& upgrade : kStoredUpgrades) {
        this->*upgrade.level = DataManager::MultiplyFactor(upgrade.levelName);
        this->*upgrade.timeFactor = DataManager::TimeToUpgrade(upgrade.timeFactorName);
    }
    totalDiamonds = DataManager::TotalDiamonds();
    isEarningBoostEnable = DataManager::IsEarningBoostEnable() == 1;
    isBoostEnable = DataManager::IsBoostEnable() == 1;
    IsMusicOn = DataManager::IsMusicOn() == 1;
    IsSoundOn = DataManager::IsSoundOn() == 1;
    IsVibrationOn = DataManager::IsVibrationOn() == 1;
}

// Whatever is written here is read back by ReadStoredState, in the same order. A field added to
// one needs its line in the other.
void GameManagerNew::WriteStoredState() const {
    DataManager::SetTotalMoney(totalMoney);
    DataManager::SetEmployeeCurrentEarningAmount(currentEarningAmount);
    DataManager::SetEmployeeEarningUpgradeAmount(currentEarningUpgradePrice);
    DataManager::SetEmployeeCountUpgradeAmount(currentEmployeeCountPrice);
    DataManager::SetEmployeeSpeedUpgradeAmount(currentSpeedUpgradePrice);
    DataManager::SetTotalEmployeesUnlocked(_totalEmployeesUnlocked);
    DataManager::SetEmployeeCurrentSpeed(employeeSpeed);
    for (const StoredUpgrade& upgrade : kStoredUpgrades) {
        DataManager::MultiplyFactor(upgrade.levelName, this->*upgrade.level);
        DataManager::TimeToUpgrade(upgrade.timeFactorName, this->*upgrade.timeFactor);
    }
    DataManager::SetTotalDiamonds(totalDiamonds);
    DataManager::SetIsEarningBoostEnable(isEarningBoostEnable);
    DataManager::SetIsBoostEnable(isBoostEnable);
    DataManager::SetIsMusicOn(IsMusicOn);
    DataManager::SetIsSoundOn(IsSoundOn);
    DataManager::SetIsVibrationOn(IsVibrationOn);
}

// The caller names the tuning field by a pointer to member, which also lets the log give its key.
// A text that does not parse is logged and yields an empty list, so loading goes on.
std::vector<int> GameManagerNew::ReadList(std::string Preferences::*list,
                                          std::optional<std::vector<int>> (*parse)(std::string_view)) {
    const Preferences& tuning = Preferences::Instance();
    if (auto numbers = parse(tuning.*list))
        return *std::move(numbers);
    Log::Error("The tuning value {} is not a usable list of whole numbers", TuningEntry::Of(list).key);
    return {};
}

// Decides whether a press was a click or a drag. Clicks are barred from the moment the pointer
// goes down. On release they are allowed if it moved less than 10 pixels within less than a
// second: 6 pixels in 0.4 seconds pass, exactly 10 pixels do not. The verdict stands until the
// next press.
void GameManagerNew::FilterTap() {
    const Input& input = Input::Current();
    if (input.PointerWentDown()) {
        _stPos = input.PointerPosition();
        _lastClickTime = Time::Now();
        IsAllowClick = false;
    } else if (input.PointerWentUp()) {
        IsAllowClick = glm::distance(_stPos, input.PointerPosition()) < kLongestClickPixels &&
                       Time::Now() - _lastClickTime < kLongestClickSeconds;
    }
}

} // namespace tarnvale
