/*
 * Shows a hint at once and another five seconds later, once per instance.
 */
#include "screen/loading/HintManager.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"

namespace tarnvale {
namespace {

constexpr float kSecondHintAfter = 5;

} // namespace

void HintManager::PlayHint() {
    // An empty list returns before the flag is set, so a later call can still play.
    if (HintTextList.empty() || std::exchange(isLoad, true))
        return;
    DelayText();
    After(kSecondHintAfter, [this] { DelayText(); });
}

void HintManager::DelayText() {
    showText->text = Random::Game().Pick(HintTextList);
}

} // namespace tarnvale
