/*
 * Applies changes of look to whole groups of renderers and trails at once. An effect may be
 * missing, but the entries of the lists are used as they are and must be set.
 */
#include "production/Looks.h"

#include "core/economy/GameManagerNew.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Trail.h"
#include "engine/scene/Object.h"
#include "progression/boosters/SpeedBoosterManager.h"

namespace tarnvale {

void Paint(const Renderers& renderers, const MaterialPtr& material) {
    for (const auto& renderer : renderers)
        renderer->material = material;
}

void SetPlaying(const Ref<ParticleSystem>& effect, bool playing) {
    if (!effect)
        return;
    if (playing)
        effect->Play();
    else
        effect->Stop();
}

void ShowTrails(const Trails& trails, bool shown) {
    for (const auto& trail : trails)
        trail->SetEnabled(shown);
}

void ShowBoosterTrails(const Trails& trails, bool boosted) {
    // Without a booster manager the trails keep their colours and are still shown or hidden.
    // Colouring comes first, so that trails do not appear in their former colours.
    if (const auto& templates = GameManagerNew::Instance->speedBoosterManager)
        for (const auto& trail : trails)
            trail->colors = boosted ? templates->trailEffectRed : templates->trailEffectBlue;
    ShowTrails(trails, boosted);
}

} // namespace tarnvale
