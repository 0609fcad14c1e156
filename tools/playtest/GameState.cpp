/*
 * Takes a snapshot of the game for a script to read. Read fills in what every scene has and counts
 * objects in one walk over the scene, then leaves the economy's figures to ReadGameScene if there
 * is a GameManagerNew.
 */
#include "playtest/GameState.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/refinery/RefineryManager.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/BasePanel.h"

namespace tarnvale {
namespace {

void ReadGameScene(GameState& state, const GameManagerNew& economy) {
    state.isInGame = true;
    state.money = economy.totalMoney.ToDouble();
    state.gems = economy.totalDiamonds;
    state.boostFactor = economy.boostFactor;
    state.level = economy.currentLevel;
    // The refinery and the interface are checked separately, so if either is missing its fields
    // keep their defaults.
    if (const auto& refinery = RefineryManager::Instance) {
        state.stations = static_cast<int>(refinery->sorter.Stations().size());
        state.stock = refinery->storageCount;
    }
    if (const auto& gui = GamePlayGuiNew::Instance)
        for (const auto& panel : gui->Stack())
            state.popups.push_back(panel->Owner().name);
}

} // namespace

GameState GameState::Read() {
    GameState state;
    state.time = Time::Now();
    state.scene = Scenes::Current().ActiveName();
    state.errors = Errors::Count();
    Scenes::Current().Visit([&](const Object& object) {
        ++state.objects;
        // Objects are counted whether active or not, machines only while active.
        if (object.IsActive() && object.Get<MachineOperatorNew>())
            ++state.machines;
    });
    if (GameManagerNew::Instance)
        ReadGameScene(state, *GameManagerNew::Instance);
    return state;
}

} // namespace tarnvale
