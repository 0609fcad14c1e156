/*
 * Turns low-memory signals into quality steps by way of the AutoQualityChooser, and does nothing
 * to the quality while there is no chooser.
 */
#include "services/quality/MemoryManager.h"

#include "engine/core/LowMemory.h"
#include "engine/scene/Survivor.h"
#include "services/quality/AutoQualityChooser.h"

namespace tarnvale::inline Sdks_Integration {
namespace {

constexpr int kStepsAtCreation = 5;

void DecreaseQuality() {
    if (const auto& chooser = AutoQualityChooser::AutoQualityChooser::InstanceNew)
        chooser->DecreaseQuality();
}

} // namespace

void MemoryManager::LowMemory() {
    DecreaseQuality();
}

void MemoryManager::OnCreate() {
    SurviveIfFirst(_instance, *this);
    // The chooser remembers the level after each step, so these steps don't look like a manual
    // change to it.
    for (int step = 0; step < kStepsAtCreation; ++step)
        DecreaseQuality();
}

void MemoryManager::OnEnable() {
    Listen(onLowMemory, LowMemory);
}

} // namespace tarnvale::inline Sdks_Integration
