#pragma once

#include "scenes/kit/MeshBuilder.h"

#include <array>

/// The plane geometry behind the model kit.
namespace tarnvale::Polygons {

/// Points to the side from which the polygon runs anticlockwise; its length is the area.
Vec3 AreaVector(const Polyline& polygon);
/// Cuts a simple polygon into triangles of corner numbers that run the same way round.
std::vector<std::array<std::size_t, 3>> Triangulate(const Polyline& polygon);
/// Moves every edge inwards.
Outline Inset(const Outline& outline, float distance);
/// A regular polygon with a flat side towards +y.
Outline Circle(float radius, int sides);
/// A rectangle about the origin.
Outline Rectangle(Vec2 size);

} // namespace tarnvale::Polygons
