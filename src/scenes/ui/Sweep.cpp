/*
 * Adds a disabled band of light to a face, with a Motion that runs its position from 0 towards 1
 * every 1.2 seconds and then starts over.
 */
#include "scenes/ui/Sweep.h"

#include "engine/scene/Object.h"
#include "scenes/ui/Motion.h"

#include <cmath>

namespace tarnvale::Ui {
namespace {

constexpr float kSweepSeconds = 1.2f;

} // namespace

Shine& AddSweep(Object& face) {
    Shine& shine = face.Add<Shine>();
    shine.SetEnabled(false);
    face.Add<Motion>(
        [&shine](Object&, float seconds) { shine.position = std::fmod(seconds / kSweepSeconds, 1.f); });
    return shine;
}

} // namespace tarnvale::Ui
