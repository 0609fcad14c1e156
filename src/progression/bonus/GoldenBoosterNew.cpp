/*
 * Sends the golden material to listeners with a flag to put it on or off, and sends off once at
 * creation to start plain.
 */
#include "progression/bonus/GoldenBoosterNew.h"

#include "core/events/EventManagerScript.h"

namespace tarnvale::inline Managers {

void GoldenBoosterNew::ActiveGoldenBoost() {
    EventManagerScript::GoldenBoosterActivated(goldenMaterial, true);
}

void GoldenBoosterNew::DisableGoldenBoost() {
    EventManagerScript::GoldenBoosterActivated(goldenMaterial, false);
}

void GoldenBoosterNew::OnCreate() {
    if (!Instance)
        Instance = this;
    DisableGoldenBoost();
}

} // namespace tarnvale::inline Managers
