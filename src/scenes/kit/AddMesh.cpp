/*
 * Hangs a mesh in the scene as a child whose local transform is the given place. `AddGlowing` goes
 * through `AddMesh` with an unlit material of the given colour, then turns off the shadow on the
 * renderer made there.
 */
#include "scenes/kit/AddMesh.h"

namespace tarnvale {

Object& AddMesh(Object& parent, std::string name, MeshPtr mesh, const Place& place, MaterialPtr material) {
    Object& child = parent.AddChild(std::move(name), place.at);
    child.SetLocalRotation(Euler(place.turn)).SetLocalScale(place.scale);
    child.Add<MeshRenderer>({.mesh = std::move(mesh), .material = std::move(material)});
    return child;
}

Object& AddGlowing(Object& parent, std::string name, MeshPtr mesh, const Place& place, Color color) {
    Object& child = AddMesh(parent, std::move(name), std::move(mesh), place,
                            MakeMaterial({.color = color, .shading = Material::Shading::Unlit}));
    child.Get<MeshRenderer>()->castsShadow = false;
    return child;
}

} // namespace tarnvale
