#pragma once

#include "scenes/kit/MeshBuilder.h"
#include "scenes/site/Clearings.h"

namespace tarnvale {
class Object;
}

namespace tarnvale::Site {

/// The landscape while it is being built: where its pieces go, and which ground is still free.
class Scenery {
public:
    explicit Scenery(Object& parent);

    /// Something that never moves.
    Object& Put(MeshPtr mesh, const Place& place);
    /// The same, keeping what is scattered later away from its footprint.
    void Settle(MeshPtr mesh, const Place& place);
    /// Something that lies flat or is too small to cast a shadow.
    Object& Lay(MeshPtr mesh, const Place& place = {});
    Object& PutMoving(MeshPtr mesh, const Place& place);

    Clearings clearings;

private:
    Object& still;
    Object& moving;
};

/// A place on the ground with a facing and a size.
Place Spot(float x, float z, float facing = 0, float scale = 1);

/// Roads, airstrips and tracks, and the tunnels and hangars in which the lanes begin and end.
void BuildWays(Scenery& scenery);
/// The way that trucks have worn into the ground.
void DirtTrack(MeshBuilder& m, const Path& loop);
/// The village, the farms, the shore and whatever else is placed by hand.
void BuildLandmarks(Scenery& scenery);
/// Fills the ground that is left. Returns the plants that are free to move.
std::vector<Object*> ScatterWilds(Scenery& scenery);

} // namespace tarnvale::Site
