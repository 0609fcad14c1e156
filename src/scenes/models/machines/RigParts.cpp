/*
 * Builds the pieces that several machines share. Most functions add shapes to a MeshBuilder about
 * the piece's own origin, and the caller decides where that lies; AddFixedPart instead adds
 * objects to the scene. SeaBelowDeck gives the legs and their foam one common water level.
 */
#include "scenes/models/machines/RigParts.h"

#include "scenes/site/SiteLayout.h"

namespace tarnvale::Models {

using namespace Palette;

Object& AddFixedPart(Object& parent, const std::string& name, MeshPtr mesh, const Place& place) {
    Object& mount =
        parent.AddChild(name, place.at).SetLocalRotation(Euler(place.turn)).SetLocalScale(place.scale);
    // The mark goes on the mesh's own object and not on the mount, so that moving parts can hang
    // from the mount.
    AddMesh(mount, name, std::move(mesh)).isStatic = true;
    return mount;
}

Outline Chamfered(Vec2 size, float corner) {
    const Vec2 outer = size / 2.f;
    // For a size of 12 by 12 and a corner of 1, outer is 6 and inner 5, so the first cut runs from
    // (5, 6) to (6, 5). A corner above half the shorter side would make the outline cross itself.
    const Vec2 inner = outer - corner;
    return {{inner.x, outer.y},   {outer.x, inner.y},   {outer.x, -inner.y}, {inner.x, -outer.y},
            {-inner.x, -outer.y}, {-outer.x, -inner.y}, {-outer.x, inner.y}, {-inner.x, outer.y}};
}

void Slab(MeshBuilder& m, Color top, Color edge) {
    m.Prism({0, 0, 0}, Chamfered({12, 12}, 1), kSlabHeight - 0.04f, edge);
    // The top lies 0.04 above the prism, since two faces at one height would flicker.
    m.Patch({0, kSlabHeight, 0}, Chamfered({11.2, 11.2}, 0.8), top);
}

void WellHead(MeshBuilder& m, Color color) {
    m.BandedLathe({0, 0, 0}, {{0.8, 0}, {0.8, 0.35}, {0.42, 0.4}, {0.42, 1.15}, {0.62, 1.2}, {0.62, 1.6}},
                  {kSteelDark, kSteelDark, kSteel, color, color}, 6);
}

void Cabin(MeshBuilder& m, Vec3 size, Color walls, Color roof) {
    m.Block({0, 0, 0}, size, walls, 0);
    m.Block({0, size.y, 0}, {size.x + 0.4f, 0.35, size.z + 0.4f}, roof);
    m.MirrorX([&] {
        m.Panel({size.x * 0.23f, size.y * 0.52f, size.z / 2 + 0.04f}, {size.x * 0.3f, size.y * 0.4f}, kSpeed);
    });
}

void SpokedWheel(MeshBuilder& m, float radius, Color rim, Color spokes) {
    m.Torus({{0, 0, 0}, {0, 0, 90}}, radius, 0.3, rim, 360, 12, 4);
    for (const int turn : {0, 60, 120})
        m.Box({{0, 0, 0}, {turn, 0, 0}}, {0.25, 2 * radius, 0.32}, spokes, 0);
    m.Wheel({0, 0, 0}, 0.5, 0.9, kSteelDark, 6);
}

void TravellingBlock(MeshBuilder& m, float pipeLength, Color color) {
    m.Lathe({0, 0, 0}, {{0.35, 0}, {0.85, 0.4}, {0.85, 1.2}, {0.4, 1.7}}, color, 6);
    m.Rod({0, -pipeLength, 0}, {0, 0, 0}, 0.22, kSteelDark, 4);
}

void SeaLeg(MeshBuilder& m, Vec2 at, float radius, float top, Color color) {
    const float sea = SeaBelowDeck();
    // The cylinder starts 0.4 under water, so its length needs the same 0.4 to end at `top`.
    m.Cylinder({at.x, sea - 0.4f, at.y}, radius, top - sea + 0.4f, color, 6);
    m.Disc({at.x, sea + 0.12f, at.y}, radius + 0.5f, kFoam, 8);
}

float SeaBelowDeck() {
    return Site::kSeaLevel - Site::kDeckHeight;
}

} // namespace tarnvale::Models
