#include "scenes/site/Landscape.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "scenes/site/Ground.h"
#include "scenes/site/Scenery.h"

namespace tarnvale {

std::vector<Object*> BuildLandscape(Object& parent) {
    Site::Scenery scenery(parent.AddChild("landscape"));
    Site::BuildWays(scenery);
    Site::BuildLandmarks(scenery);
    std::vector<Object*> swaying = Site::ScatterWilds(scenery);

    // The ground comes last, so that what stands on it spares the renderer the pixels it covers.
    const Site::Ground& ground = Site::GroundMeshes();
    scenery.Lay(ground.land);
    scenery.Lay(ground.sea).Get<MeshRenderer>()->material =
        MakeMaterial({.shading = Material::Shading::Water});
    return swaying;
}

} // namespace tarnvale
