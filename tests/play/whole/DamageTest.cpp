/*
 * Damages stored values and tuning values in set ways and checks that the game still runs, reports
 * what it can recognise and leaves the rest alone. PlayARichSave makes a save full of features,
 * PlayFrom launches from a save and returns the log and the stored values, and Sweep compares a
 * launch from the sound save with one launch for each damaged group. Each kind of damage is a row
 * of the table. One test sends the damage through a downloaded tuning document instead.
 */
#include "core/state/Stored.h"
#include "core/tuning/TuningTable.h"
#include "platform/desktop/SaveFormat.h"
#include "play/ChestFixture.h"
#include "play/whole/PlainPlayer.h"
#include "playtest/Tutorial.h"
#include "progression/doubleprofit/PermanentEarningBonus.h"
#include "support/LoopbackHttpServer.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace tarnvale {
namespace {

using Value = MemoryStore::Value;

/// Who can tell that a value is not what the game has stored.
enum class Noticed { Always, InProgress, Never };

/// What becomes of a whole number, a fraction and each kind of text.
struct Damage {
    // Becomes part of the test name through PrintTo, so it has to be unique among the rows and
    // made of letters, digits or underscores.
    const char* name;
    Noticed noticed;
    Value whole, fraction, money, date, text;
    /// Elsewhere these are ordinary values.
    bool isOnlyForTuning = false;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The first byte cannot occur in UTF-8, which is why the tuning document below needs a special way
// to write its JSON.
constexpr const char* kGarbage = "\xff{,;%s\n";

// WrongType swaps the types: a whole number becomes 1.5, while a fraction and the texts become the
// whole number 7. JustBelievable holds extreme values for which no report is expected.
const Damage kDamages[] = {
    {"WrongType", Noticed::Always, 1.5, 7, 7, 7, 7},
    {"Garbage", Noticed::InProgress, kGarbage, kGarbage, kGarbage, kGarbage, kGarbage},
    {"Negative", Noticed::InProgress, -7, -7.5, R"({"value":-7,"moneyPrefix":1})",
     "0001-01-01T00:00:00.0000000+00:00", "-7,-7,-7"},
    {"Huge", Noticed::InProgress, 2147483647, 3e38, R"({"value":999,"moneyPrefix":2147483647})",
     "9999-12-31T23:59:59.0000000+00:00", "2147483647,2147483647,2147483647"},
    {"JustBelievable", Noticed::Never, kLargestCount, 1e9, R"({"value":1e308,"moneyPrefix":58})",
     "2999-01-01T00:00:00.0000000+00:00", "100,1000,100000000"},
    {"Zero", Noticed::Never, 0, 0.0, "", "", "0,0,0", true},
    {"TinyOrEmpty", Noticed::Never, 1, 1e-30, "", "", "", true},
};

/// What a player has earned.
const std::regex
    kProgress("Total(Money|Diamonds)|Employee|MultiplyFactor|IsPsUnlocked|storageCount|machineNo|"
              "upgradeNo|IsAchieved|IsClaimed|GetDailyRewardIndex|CurrentLevel");
/// These follow from other keys, and so change when those are damaged: a timer with no date has ended.
const std::regex kDerived("FillBarValue|upgrade_time_seconds|IsBoostEnable|TotalActivatedBooster|"
                          "Booster_permanent_state|IsChestCollected|IsGemsCollect|_dailyTime|"
                          "MaxBoosterTimePref|IsEarningBoostEnable|TimerExpire");
/// These may be written afresh before anything asks what they hold.
const std::regex kOverwritten("AbTestIsSet|DefaultMoney|FillBarValue|Revenue|ShowOffline|_dailyTime");

// Tells the kinds apart by their look. The brace has to be tested before the colon, since money is
// JSON and contains colons too: {"value":5,"moneyPrefix":1} is money, a text with a time of day is
// a date, and 0,0,0 is plain text.
Value Damaged(const Value& sound, const Damage& damage) {
    const std::string* text = std::get_if<std::string>(&sound);
    if (!text)
        return std::holds_alternative<double>(sound) ? damage.fraction : damage.whole;
    if (text->starts_with('{'))
        return damage.money;
    return text->find(':') != std::string::npos ? damage.date : damage.text;
}

bool IsTuning(const std::string& key) {
    const auto table = TuningTable();
    const auto entry = std::ranges::find(table, key, &TuningEntry::key);
    return entry != table.end() && entry->source != TuningEntry::Source::Install;
}

class DamageTest : public ChestFixture, public testing::WithParamInterface<Damage> {
protected:
    DamageTest() { player.frameSeconds = 0.1f; }

    /// Plays a mid-game in which every feature has stored something.
    Values PlayARichSave() {
        StartWithMachines(5, {{"TimerExpire", 0}, {"CurrentLevel", 6}});
        GiveMoney(1e7);
        GiveGems(500);
        Land().SetUpgradesValues(20);
        PlainPlayer::ClearScreen(player);
        for (int purchase = 0; purchase < 30; ++purchase) {
            PlainPlayer::BuyCheapest(player);
            PlainPlayer::ClearScreen(player);
        }
        UseEveryFeature();
        GiveMoney(1e6);
        player.Away(0);
        EXPECT_EQ(State().errors, 0);
        EXPECT_GT(State().boostFactor, 1);
        EXPECT_EQ(Land().MachineNo(), 1);
        player.Quit();
        return SaveFormat::Read(folder / "save.db");
    }

    /// Whatever the damage has left within reach.
    void UseEveryFeature() {
        const std::vector<std::vector<const char*>> errands{
            {"upgrade.profit", "upgrade.speed", "upgrade.capacity", "ground", "freeGems"},
            {"open.shop", "shop.booster.1"},
            {"open.shop", "shop.warp.0"},
            {"open.shop", "shop.silver"},
            {"open.shop", "shop.golden"},
            {"open.styles", "styles.land"},
            {"open.achievements", "achievement.0"},
            {"open.daily"},
            {"open.super", "open.speed", "open.golden", "bonus.grant"},
            {"open.vip", "vip.grant"},
            {"open.shop", "shop.video.profit_upgrade"}};
        for (const auto& errand : errands) {
            PlainPlayer::ClearScreen(player);
            // A control that is out of reach is skipped, so the errands also work after damage has
            // taken some away.
            for (const char* control : errand)
                if (IsReady(control)) {
                    player.Tap(control);
                    player.Wait(0.6);
                }
        }
        player.Wait(5.5);
        if (IsReady("video.close"))
            player.Tap("video.close");
        Economy().ActivateSuperBooster();
        Economy().ActivateGoldenBooster();
        PermanentEarningBonus::Instance->DailyRewardedToUser();
        PlainPlayer::ClearScreen(player);
    }

    struct Launch {
        std::string log;
        /// As stored after the first seconds, in which the player has done nothing.
        Values stored;
    };

    Launch PlayFrom(const Values& save) {
        folder.Write("save.db", SaveFormat::Encode(save));
        Launch launch;
        // Capturing starts before the launch, so complaints made while loading are in the log. It
        // must be ended before the next call, as only one capture of stderr can be open.
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW({
            Start();
            player.Wait(4);
            player.Away(0);
            launch.stored = player.Store().All();
            // A damaged tutorial step begins the tutorial again.
            PlayTutorial(player);
            EXPECT_GT(State().machines, 0);
            player.Away(600);
            UseEveryFeature();
        });
        player.App().Quit();
        const int errors = Errors::Count();
        player.Kill();
        launch.log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors, 0) << launch.log.substr(0, 3000);
        return launch;
    }

    /// Damages each group of keys in a launch of its own.
    void Sweep(const std::function<std::string(const std::string& key)>& groupOf) {
        const Values save = PlayARichSave();
        const ManualClock savedAt = player.clock;
        Launch sound = PlayFrom(save);
        // A sound save that already logs errors would make the later reports meaningless, so the
        // sweep stops here.
        ASSERT_EQ(sound.log.find("[error]"), std::string::npos) << sound.log;

        std::map<std::string, Values> groups;
        for (const auto& [key, value] : save)
            if (!GetParam().isOnlyForTuning || IsTuning(key))
                groups[groupOf(key)][key] = Damaged(value, GetParam());
        for (const auto& [name, damage] : groups) {
            SCOPED_TRACE(name);
            Values damaged = damage;
            // insert leaves existing keys alone, so damaged values win: {a: 7} filled from {a: 1,
            // b: 2} gives {a: 7, b: 2}.
            damaged.insert(save.begin(), save.end());
            // Each launch begins at the moment of the save; otherwise timers could run out that
            // had not in the sound launch, and the comparison would no longer be fair.
            player.clock = savedAt;
            Launch launch = PlayFrom(damaged);
            for (const auto& [key, value] : save) {
                if (damage.contains(key))
                    ExpectReported(key, launch.log, damage.size() == 1);
                else
                    ExpectKept(key, value, sound.stored, launch.stored);
            }
        }
    }

private:
    /// Damage to one key can keep another from being read at all.
    static void ExpectReported(const std::string& key, const std::string& log, bool isAlone) {
        // A value of the wrong type, damaged alone, has to be reported unless its key may be
        // overwritten first. In other cases a report is owed for progress keys, and for none when
        // the damage is of the Never kind. Negative on TotalMoney is owed one; Zero is not.
        const bool isOwed = GetParam().noticed == Noticed::Always && isAlone
                                ? !std::regex_search(key, kOverwritten)
                                : GetParam().noticed != Noticed::Never && std::regex_search(key, kProgress);
        // The quotes keep a key from matching inside a longer one.
        EXPECT_TRUE(!isOwed || log.find('"' + key + '"') != std::string::npos) << key << " is not reported";
    }

    /// What stays as it is without the damage stays so with it, and money only grows.
    static void ExpectKept(const std::string& key, const Value& saved, Values& without, Values& with) {
        if (key == "TotalMoney") {
            const auto amount = [](const Value& json) {
                return Money::FromJson(std::get<std::string>(json)).value();
            };
            EXPECT_GE(amount(with[key]).ToDouble(), amount(saved).ToDouble());
        } else if (without[key] == saved && !std::regex_search(key, kDerived)) {
            // Indexing adds a default value for a key that has vanished, so its loss shows up as a
            // difference unless the saved value equals that default.
            EXPECT_EQ(with[key], saved) << key;
        }
    }
};

TEST_P(DamageTest, AllTuningOrAllProgressAtOnce) {
    Sweep([](const std::string& key) { return IsTuning(key) ? "tuning" : "progress"; });
}

/// Takes minutes: play-tests --gtest_also_run_disabled_tests --gtest_filter='*EachKeyInTurn*'
TEST_P(DamageTest, DISABLED_EachKeyInTurn) {
    Sweep(std::identity());
}

using OneDamageTest = DamageTest;

// TEST_F supplies no parameter, so nothing called from here may use GetParam.
TEST_F(OneDamageTest, APaidBoosterOutlivesItsCount) {
    Values save = PlayARichSave();
    save["ActivatedBoosterCount"] = kGarbage;
    folder.Write("save.db", SaveFormat::Encode(save));
    Start();
    player.Wait(1);
    EXPECT_GT(State().boostFactor, 1);
}

TEST_P(DamageTest, ANewPlayerWhoseTuningDocumentIsAllLikeThat) {
    nlohmann::json values{{"abTestUsers", 100}};
    for (const TuningEntry& entry : TuningTable()) {
        // Floats are widened to double, the type that Damaged treats as a fraction.
        const Value sound = std::visit(
            []<class T>(const T& held) -> Value {
                if constexpr (std::is_same_v<T, float>)
                    return double{held};
                else
                    return held;
            },
            entry.FailOver());
        std::visit([&](const auto& held) { values[entry.key] = held; }, Damaged(sound, GetParam()));
    }
    const nlohmann::json document{{"defaultValues", values}, {"abTests", nlohmann::json::object()}};
    // The replace handler writes U+FFFD for bytes that are not UTF-8; the default handler would
    // throw on kGarbage.
    const LoopbackHttpServer server(
        {{"/", {.body = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}}});
    player.options.config.tuningUrl = server.Url("/");

    Start();
    PlayTutorial(player);
    GiveMoney(1e6);
    GiveGems(500);
    UseEveryFeature();
    Relaunch(3600);
    UseEveryFeature();
    // One request for each launch, unlike the good document in the services tests, which is
    // fetched once for two.
    EXPECT_EQ(server.RequestCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamageTest, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

} // namespace
} // namespace tarnvale
