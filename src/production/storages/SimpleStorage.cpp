/*
 * Shows barrels one after another on a vehicle and swaps its material while the golden bonus runs.
 * A sequence does the filling, so AddBarrels() returns before the barrels are all visible.
 * HideBarrels() empties the vehicle for its next load.
 */
#include "production/storages/SimpleStorage.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "engine/scene/Object.h"
#include "engine/tween/Pops.h"
#include "production/Pace.h"
#include "progression/bonus/GoldenBooster.h"

#include <algorithm>

namespace tarnvale {
namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.25f;
constexpr float kSecondsBetweenBarrels = 0.1f;

} // namespace

void SimpleStorage::AddBarrels(int amount) {
    // With 12 slots, a request for 20 shows 12, which keeps the sequence inside the list.
    Run(ShowBarrels(std::min(amount, static_cast<int>(showBarrels.size()))));
}

void SimpleStorage::HideBarrels() {
    // Stopped first, since a sequence still waiting between barrels would switch more on after the
    // hiding.
    StopSequences();
    SetAllActive(showBarrels, false);
}

void SimpleStorage::SetGolden(bool flag) {
    if (flag)
        GoldenColor();
    else
        NormalColor();
}

void SimpleStorage::NormalColor() {
    Paint(meshRenderers, GoldenBooster::Instance->normalMaterial);
}

void SimpleStorage::GoldenColor() {
    Paint(meshRenderers, GoldenBooster::Instance->goldenSoilMaterial);
}

void SimpleStorage::OnEnable() {
    Listen(EventManagerScript::GoldenBoosterUpdated, &SimpleStorage::SetGolden);
    // The bonus may have begun or ended while the vehicle was off the road.
    if (GoldenBooster::Instance)
        SetGolden(GameManagerNew::Instance->IsGoldenActive);
}

Sequence SimpleStorage::ShowBarrels(int amount) {
    for (int slot = 0; slot < amount; ++slot) {
        // The amount is a total, not an addition: with 3 showing, a request for 5 adds two, and
        // the filled slots cost no wait.
        if (showBarrels[slot]->IsOn())
            continue;
        Bounce(showBarrels[slot]->SetActive(true), kPopScale, kPopSeconds);
        co_await Seconds(Hastened(kSecondsBetweenBarrels));
    }
}

} // namespace tarnvale
