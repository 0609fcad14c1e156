/*
 * Sorts the pieces of the landscape under two parents, one marked static and one free to move, and
 * sets whether each casts a shadow. Only Settle also records a footprint in the clearings, which
 * later placement can ask before it adds more.
 */
#include "scenes/site/Scenery.h"

#include "scenes/kit/AddMesh.h"
#include "scenes/site/Geography.h"

namespace tarnvale::Site {

namespace {

Object& Show(Object& parent, MeshPtr mesh, const Place& place, bool castsShadow) {
    Object& piece = AddMesh(parent, "piece", std::move(mesh), place);
    piece.Get<MeshRenderer>()->castsShadow = castsShadow;
    return piece;
}

} // namespace

Scenery::Scenery(Object& parent)
    : still(parent.AddChild("still scenery")), moving(parent.AddChild("moving scenery")) {
    still.isStatic = true;
}

Object& Scenery::Put(MeshPtr mesh, const Place& place) {
    return Show(still, std::move(mesh), place, true);
}

void Scenery::Settle(MeshPtr mesh, const Place& place) {
    // The bounds are read first because the mesh is moved away in the last line. The footprint is
    // scaled but not turned, as the Pad carries the turn itself.
    const Vec3 centre = place.Matrix() * Vec4{mesh->bounds.Centre(), 1};
    clearings.Add(Pad{centre, Flat(mesh->bounds.Size() * place.scale), place.turn.y});
    Put(std::move(mesh), place);
}

Object& Scenery::Lay(MeshPtr mesh, const Place& place) {
    return Show(still, std::move(mesh), place, false);
}

Object& Scenery::PutMoving(MeshPtr mesh, const Place& place) {
    return Show(moving, std::move(mesh), place, true);
}

Place Spot(float x, float z, float facing, float scale) {
    return {{x, 0, z}, {0, facing, 0}, Vec3{scale}};
}

} // namespace tarnvale::Site
