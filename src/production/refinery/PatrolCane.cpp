/*
 * Moves one can along its path, hands its unit on at the end and switches the can off for its next
 * run. Each run starts in OnEnable, and LateUpdate keeps the speed in step with upgrades and
 * boosts. Whether patrolStation is set decides if the end leads to a pump or to the sorter.
 */
#include "production/refinery/PatrolCane.h"

#include "core/economy/GameManagerNew.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/path/PathFollower.h"
#include "engine/tween/Tween.h"
#include "production/Looks.h"
#include "production/Pace.h"
#include "production/refinery/RefineryManager.h"
#include "production/stations/PatrolStation.h"

#include <utility>

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {
namespace {

constexpr float kHopPower = 5;
constexpr float kHopSeconds = 0.25f;

} // namespace

void PatrolCane::OnEndReached() {
    // Only the first report of a run gets through, so one can is not delivered twice; OnEnable
    // clears the flag for the next run.
    if (std::exchange(isReached, true))
        return;
    Tween::Jump(Owner(), Owner().Position() + jump, kHopPower, 1, kHopSeconds).OnComplete([this] {
        PutAway();
        patrolStation->AddPatrol(*this);
    });
}

void PatrolCane::OnEndReachedStorage() {
    if (std::exchange(isReached, true))
        return;
    RefineryManager::Instance->GetFuelCanFromSorter();
    PutAway();
}

void PatrolCane::UpdateMaterial(const MaterialPtr& m, bool value) {
    meshRenderer->material = m;
    SetPlaying(goldenEffect, value);
}

void PatrolCane::OnCreate() {
    controller->onEndReached.Add(*this, [this] { patrolStation ? OnEndReached() : OnEndReachedStorage(); });
}

void PatrolCane::OnEnable() {
    isReached = false;
    MatchSpeed();
    controller->Play();
    SetPlaying(goldenEffect, GameManagerNew::Instance->IsGoldenActive);
}

void PatrolCane::MatchSpeed() {
    controller->speed = RefineryManager::Instance->patrolCaneMoveSpeed * BoostFactor();
}

void PatrolCane::PutAway() {
    controller->Stop();
    Owner().SetActive(false);
}

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
