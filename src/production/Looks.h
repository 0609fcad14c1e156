#pragma once

#include "engine/core/Ref.h"
#include "engine/graphics/Material.h"

#include <vector>

/// The touches of presentation that the whole production chain shares.
namespace tarnvale {

class MeshRenderer;
class ParticleSystem;
class Trail;

using Renderers = std::vector<Ref<MeshRenderer>>;
using Trails = std::vector<Ref<Trail>>;

void Paint(const Renderers& renderers, const MaterialPtr& material);
/// Plays or stops an effect, if there is one.
void SetPlaying(const Ref<ParticleSystem>& effect, bool playing);
void ShowTrails(const Trails& trails, bool shown);
/// Red and shown as a speed booster starts; blue and hidden as it ends.
void ShowBoosterTrails(const Trails& trails, bool boosted);

} // namespace tarnvale
