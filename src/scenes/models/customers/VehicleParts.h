#pragma once

#include "scenes/kit/AddMesh.h"
#include "scenes/kit/Poses.h"

/// What the customers' vehicles have in common.
namespace tarnvale::Models {

inline constexpr Color kTyre = Color::Hex(0x2B3040);
inline constexpr Color kLamp = Color::Hex(0xFFF3B0);
inline constexpr Color kWindow = Color::Hex(0x7FD0F5);

/// A pair of wheels as one roller, of which only the ends show.
void Axle(MeshBuilder& m, float z, float radius, float width, Color hub);
/// Two lamps on a front, `centre` being that of the left one.
void Headlamps(MeshBuilder& m, Vec3 centre);
/// Windows in the front and both sides of an upright cabin of that width and length.
void Glazing(MeshBuilder& m, Vec3 centre, Vec2 cabin, float height);

/// Lifts and tilts a vehicle on its springs.
void Rock(Object& body, float lift, float pitch, float roll = 0);
/// The animator of a vehicle that is `thirsty` until it reaches the pump, goes through `relief` once, and is
/// `content` from then on.
void AddThirst(Object& body, Clip thirsty, Pose relief, Clip content);
/// The same for one that splutters and then purrs.
void AddSplutter(Object& body);

/// Puffs of smoke that trail behind, on an object that is off.
Object& AddPuffs(Object& body, Vec3 at, Vec3 velocity, float size, float rate = 9);

} // namespace tarnvale::Models
