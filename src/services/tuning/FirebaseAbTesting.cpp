/*
 * Fills the tuning values while the game loads. The coroutine started by OnStart polls the
 * download and hands the response to Apply, which parses it as a whole, writes the default values
 * and then may draw the player into a test case that overrides some of them. A failed download, a
 * missing address or an unusable body leads to FailOver instead. The stored marker decides at the
 * next start whether to download again.
 */
#include "services/tuning/FirebaseAbTesting.h"

#include "core/state/Stored.h"
#include "engine/core/Random.h"
#include "engine/scene/Survivor.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "screen/loading/LoadingScene.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/tuning/TuningDocument.h"

namespace tarnvale {
namespace {

using Source = TuningEntry::Source;

const StoredFlag kAbTestIsSet{"AbTestIsSet"};
const StoredFlag kHasAbTest{"hasAbTest"};
const StoredText kUserId{"UserId"};
const StoredInt kUserPanelSize{"UserPanelSize"};

void FailOver(const std::string& reason) {
    for (const TuningEntry& entry : TuningTable())
        if (entry.source != Source::Install)
            entry.Set(Preferences::Instance(), entry.FailOver());
    // A parse error quotes what it has read, which may be all of the body.
    Log::Error("{:.300}", reason);
}

void ApplyDefaultValues(const GameData& defaults) {
    Log::Info("Applying Default Values");
    for (const auto& [entry, value] : defaults.members)
        entry->Set(Preferences::Instance(), value);
    // Forced entries are not read from the document, so even a good one leaves them at their
    // fail-over value.
    for (const TuningEntry& entry : TuningTable())
        if (entry.source == Source::Forced)
            entry.Set(Preferences::Instance(), entry.FailOver());
}

void JoinTestCase(const TestData& testCase, char letter) {
    kUserId.Set(testCase.id);
    kUserPanelSize.Set(testCase.panelSize);
    for (const GameData::Member& member : testCase.values.members)
        if (member.IsSet())
            member.entry->Set(Preferences::Instance(), member.value);
    AnalyticEvents::LogJoinAbTestPanelEvent({letter});
    Log::Info("My Test Case Is {}", letter);
}

// The outcome is stored for players who are left out too, so they are not drawn again at a later
// launch.
void SetAbTest(const TuningDocument& document) {
    const bool takesPart = Random::Game().Int(0, 100) <= document.abTestUsers;
    kHasAbTest.Set(takesPart);
    if (takesPart)
        if (const auto drawn = document.CaseAt(Random::Game().Int(0, 100)))
            JoinTestCase(document.testCases[*drawn], TuningDocument::LetterOf(*drawn));
    // The marker stops every later fetch, so it is saved together with the values that it stands for.
    kAbTestIsSet.Set(true);
    Preferences::Instance().Save({kAbTestIsSet.Key(), kHasAbTest.Key(), kUserId.Key(), kUserPanelSize.Key()});
}

void Apply(const Http::Response& response) {
    if (!response.succeeded)
        return FailOver("Error: " + response.error);
    // Parsed into a local first, so a bad body has changed no tuning value when FailOver runs.
    TuningDocument document;
    try {
        document = TuningDocument::Parse(response.body);
    } catch (const std::exception& failure) {
        return FailOver(std::string("Error: ") + failure.what());
    }
    ApplyDefaultValues(document.defaultValues);
    // Without test cases the marker stays unset, and the next launch downloads again.
    if (!document.testCases.empty())
        SetAbTest(document);
}

} // namespace

bool FirebaseAbTesting::IsAbTestSet() {
    // The presence of the key counts, not its value.
    return kAbTestIsSet.Exists();
}

void FirebaseAbTesting::OnCreate() {
    SurviveIfFirst(Instance, *this);
}

Sequence FirebaseAbTesting::FetchAbTestData() {
    if (IsAbTestSet()) {
        Log::Info("Already AbTested on this user");
    } else if (jsonAddress.empty()) {
        FailOver("No Json Found");
    } else {
        const Http::Request request = Platform::Current().http.Get(jsonAddress);
        while (!request->has_value())
            co_await NextFrame();
        Apply(**request);
    }
    // Reached on all three paths, so a failure does not hold back the flag.
    LoadingScene::AbLoaded = true;
}

} // namespace tarnvale
