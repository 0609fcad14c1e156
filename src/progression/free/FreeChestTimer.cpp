/*
 * Supplies the shared free-item cooldown with the chest's stored keys, tuned length and looks.
 */
#include "progression/free/FreeChestTimer.h"

#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"

namespace tarnvale::inline UI {

FreeChestTimer::FreeChestTimer(Wiring wiring)
    : Wired(std::move(wiring), "FreeChestRewardTimer", "FreeChestTimer", "IsChestCollected") {}

void FreeChestTimer::TimeInitialize() {
    // ButtonClick calls this before it rewinds, so a new tuning value takes effect with the next
    // wait.
    SetLength(static_cast<float>(Preferences::Instance().free_chest_timer));
}

void FreeChestTimer::ShowFree(bool isFree) {
    buttonTab->SetActive(isFree);
    timerTab->SetActive(!isFree);
    freeShopIndicator->SetActive(isFree);
}

} // namespace tarnvale::inline UI
