/*
 * Runs FirebaseAbTesting against a scripted HTTP reply and an in-memory store, then checks which
 * values reach Preferences. A test sets a reply, launches a new engine, and reads the shared
 * Preferences, the stored keys and the list of requested URLs. The store outlives a launch, so a
 * second launch within a test shows what was remembered. The last two tests need no engine: they
 * parse a TuningDocument directly, to check how a draw picks a case and that the example file is
 * complete.
 */
#include "services/EventLines.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/tuning/FirebaseAbTesting.h"
#include "services/tuning/TuningDocument.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tarnvale {
namespace {

// Both arguments are the inside of a JSON object, without its braces. Nothing is escaped or
// checked, so a test can pass members that make the document invalid.
std::string Document(const std::string& defaultValues, const std::string& abTests = "") {
    return R"({"defaultValues": {)" + defaultValues + R"(}, "abTests": {)" + abTests + "}}";
}

class RemoteTuningTest : public EngineFixture {
protected:
    // Replaces the engine but keeps the platform, so stored keys and requested URLs add up over
    // the launches of a test.
    void Launch(const std::string& address = "http://tuning.test/", std::uint64_t seed = 1) {
        engine->Quit();
        engine.reset();
        engine.emplace(Engine::Settings{.seed = seed});
        Root().AddChild("analytics").Add<AnalyticEvents>();
        Root().AddChild("tuning").Add<FirebaseAbTesting>({.jsonAddress = address});
        // At 1/60 s a frame this is six frames, in which the component starts, fetches and applies
        // the reply.
        RunFor(0.1f);
    }

    void LaunchWith(std::string body) {
        platform.http.response = {.succeeded = true, .body = std::move(body)};
        Launch();
    }

    static const Preferences& Values() { return Preferences::Instance(); }

    // bar_mod_divider is 10 here but 7 in the rejected documents, so a document that was applied
    // in part before its error was found would show.
    static void ExpectFailOver() {
        EXPECT_EQ(Values().bonus_timed_frequency, 60);
        EXPECT_EQ(Values().min_barrels_pick, 5);
        EXPECT_EQ(Values().is_show_internet_popup, 0);
        EXPECT_EQ(Values().bar_mod_divider, 10);
        EXPECT_FALSE(FirebaseAbTesting::IsAbTestSet());
    }
};

TEST_F(RemoteTuningTest, DefaultValuesAreCopiedKeptOrForcedAndFetchedAgainWithoutATestCase) {
    // Both the store and the document say 1, so the 0 expected below can come from neither.
    platform.store.SetInt("internet_dependent", 1);
    LaunchWith(Document(R"("bar_mod_divider": 7, "train_upgrade_time": 0.5, "dailyRewardOrder": "1,0",
                           "bonus_timed_stay": 0, "gem_Reward": 99, "internet_dependent": 1, "other": [1])"));
    EXPECT_EQ(Values().bar_mod_divider, 7);
    EXPECT_EQ(Values().train_upgrade_time, 0.5f);
    EXPECT_EQ(Values().dailyRewardOrder, "1,0");
    EXPECT_EQ(Values().bonus_timed_stay, 15) << "its setter ignores 0";
    EXPECT_EQ(Values().capacityMultiplier, 0) << "omitted";
    EXPECT_EQ(Values().notification_1, "") << "omitted";
    EXPECT_EQ(Values().gem_Reward, 5) << "not the document's to set";
    EXPECT_EQ(Values().internet_dependent, 0) << "forced";

    // No test case was drawn, so nothing is settled and this launch asks again.
    Launch();
    EXPECT_EQ(platform.http.requestedUrls.size(), 2u);
}

// With abTestUsers at 100 each first draw is in, and a lone case holds the whole share, so A is
// chosen whatever the seed. Of its values only bar_mod_divider replaces the default: 0 for
// vip_bonus and -1 for max_chest_gems leave 1 and 20 standing.
TEST_F(RemoteTuningTest, TheDrawnCaseOverridesWhatItSetsAndSurvivesAKillWithNoFurtherFetch) {
    LaunchWith(Document(R"("abTestUsers": 100, "bar_mod_divider": 7, "vip_bonus": 1, "max_chest_gems": 20)",
                        R"("A": {"id": "only", "panelSize": 4, "bar_mod_divider": 3, "vip_bonus": 0,
                                 "max_chest_gems": -1})"));
    EXPECT_EQ(TakeEventLines(platform.analytics),
              (Lines{"logger join_panel_A", "second log_join_panel placement=A"}));

    // Only what the first launch flushed is left for the second one to read.
    platform.store.DropUnflushed();
    Launch();
    EXPECT_EQ(platform.http.requestedUrls.size(), 1u);
    EXPECT_EQ(Values().bar_mod_divider, 3);
    EXPECT_EQ(Values().vip_bonus, 1);
    EXPECT_EQ(Values().max_chest_gems, 20);
    EXPECT_EQ(platform.store.GetInt("hasAbTest"), 1);
    EXPECT_EQ(platform.store.GetString("UserId"), "only");
    EXPECT_EQ(platform.store.GetInt("UserPanelSize"), 4);
}

TEST_F(RemoteTuningTest, APlayerOutsideTheTestKeepsTheDefaultValuesForGood) {
    // The lowest draw is 0, so a limit of -1 lets nobody in.
    LaunchWith(Document(R"("abTestUsers": -1, "bar_mod_divider": 7)",
                        R"("A": {"panelSize": 1, "bar_mod_divider": 3})"));
    EXPECT_EQ(Values().bar_mod_divider, 7);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(platform.store.GetInt("hasAbTest", -1), 0);
    EXPECT_TRUE(FirebaseAbTesting::IsAbTestSet());
}

TEST_F(RemoteTuningTest, WithoutAWholeDocumentTheFailOverValuesHold) {
    Launch("");
    ExpectFailOver();
    EXPECT_TRUE(platform.http.requestedUrls.empty());
    Launch();
    ExpectFailOver();

    // Valid by itself, so each rejection below comes from what is put around or after it.
    const std::string good = R"("abTestUsers": 100, "bar_mod_divider": 7)";
    // So many nested arrays would exhaust the stack of a parser that recurses once per level.
    const std::string deep = std::string(400'000, '[') + std::string(400'000, ']');
    // The cut at 60 characters falls just after the brace that closes defaultValues, so only the
    // outer object is unfinished. 3000000000 is too large for a 32-bit int and 1e300 for a float.
    // In the last body A is valid, and the numeric id of B must still reject the whole document.
    for (const std::string& body :
         {std::string(), std::string("<html>\xff"), std::string("[]"), deep,
          std::string(R"({"abTests": {}})"), R"({"defaultValues": {)" + good + "}}",
          Document(good).substr(0, 60), Document(good + R"(, "vip_bonus": "yes")"),
          Document(good + R"(, "vip_bonus": 1.5)"), Document(good + R"(, "vip_bonus": 3000000000)"),
          Document(good + R"(, "train_upgrade_time": 1e300)"),
          Document(good + R"(, "notification_1": )" + deep), Document(good, R"("A": 5)"),
          Document(good, R"("A": {"panelSize": 1}, "B": {"id": 2})")}) {
        SCOPED_TRACE(body.substr(0, 150));
        LaunchWith(body);
        ExpectFailOver();
    }
}

// A limit of 0 lets in only a draw of 0, and a limit of 99 keeps out only a draw of 100, so the
// two rounds test both ends of the range.
TEST_F(RemoteTuningTest, BothDrawsRunFromZeroToAHundredInclusive) {
    // Shares of 7 and 17 add up to a little under 100, so that a second draw of 100 chooses neither.
    const std::string cases = R"("A": {"id": "a", "panelSize": 7}, "B": {"id": "b", "panelSize": 17})";
    constexpr int kLaunches = 1000;
    for (const int users : {0, 99}) {
        platform.http.response = {.succeeded = true,
                                  .body = Document(fmt::format(R"("abTestUsers": {})", users), cases)};
        std::map<std::string, int> outcomes;
        for (int seed = 1; seed <= kLaunches; ++seed) {
            // Without this the first launch would settle the choice for all the later ones.
            for (const char* key : {"AbTestIsSet", "hasAbTest", "UserId"})
                platform.store.DeleteKey(key);
            Launch("http://tuning.test/", seed);
            ++outcomes[platform.store.GetInt("hasAbTest") == 0 ? "out"
                                                               : platform.store.GetString("UserId", "none")];
        }
        SCOPED_TRACE(testing::PrintToString(outcomes));
        // One draw in 101 gives 100 (or 0), so each of these happens about ten times.
        const int rare = users == 0 ? kLaunches - outcomes["out"] : outcomes["out"];
        EXPECT_GT(rare, 0);
        // The bound is 33, well above the ten or so expected, and the seeds are fixed, so the
        // counts repeat from run to run.
        EXPECT_LT(rare, kLaunches / 30);
        if (users == 99) {
            EXPECT_GT(outcomes["none"], 0);
            EXPECT_EQ(outcomes.size(), 4u);
        }
    }
}

// With weights 30 and 70 the shares end at 30 and 100, so 30 still gives A and 31 gives B. The two
// largest weights overflow a 32-bit sum, yet each must count as half, which puts 51 in B. Weights
// that add up to 0 choose nothing, even for a draw of 0.
TEST(TuningDocumentTest, ADrawFallsInTheFirstShareThatReachesIt) {
    constexpr std::optional<std::size_t> kNone;
    const auto weights = [](long a, long b) {
        return fmt::format(R"("A": {{"id": "a", "panelSize": {}}}, "B": {{"id": "b", "panelSize": {}}})", a,
                           b);
    };
    const std::tuple<std::string, int, std::optional<std::size_t>> cases[] = {
        {weights(30, 70), 0, 0},
        {weights(30, 70), 30, 0},
        {weights(30, 70), 31, 1},
        {weights(30, 70), 100, 1},
        {weights(7, 17), 99, 1},
        {weights(7, 17), 100, kNone},
        {weights(0, 0), 0, kNone},
        {weights(2147483647, 2147483647), 51, 1},
        // Two cases are present, so A and the empty B take part.
        {R"("A": {"panelSize": 1}, "C": {"panelSize": 99})", 100, 0},
    };
    for (const auto& [tests, percent, expected] : cases)
        EXPECT_EQ(TuningDocument::Parse(Document("", tests)).CaseAt(percent), expected) << tests << percent;
}

TEST(TuningDocumentTest, TheExampleIsComplete) {
    const auto example = nlohmann::json::parse(std::ifstream(TUNING_EXAMPLE));
    const TuningDocument document = TuningDocument::Parse(example.dump());
    EXPECT_FALSE(document.testCases.empty());
    // Goes from the parsed members back to the raw JSON, so a member that the file does not
    // mention is reported by its key.
    for (const GameData::Member& member : document.defaultValues.members)
        EXPECT_TRUE(example["defaultValues"].contains(member.entry->key)) << member.entry->key;
}

} // namespace
} // namespace tarnvale
