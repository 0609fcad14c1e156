#pragma once

#include "scenes/Palette.h"
#include "scenes/kit/AddMesh.h"

/// The colours and pieces that the machines have in common.
namespace tarnvale::Models {

inline constexpr Color kEnamel = Color::Hex(0xF6F8FB);
inline constexpr Color kSilver = Color::Hex(0xCBD6E4);
inline constexpr Color kTeal = Color::Hex(0x2FD3C8);
inline constexpr Color kViolet = Color::Hex(0xA44BE0);
inline constexpr Color kOrange = Color::Hex(0xFF9326);
inline constexpr Color kTimber = Color::Hex(0xDDA05C);

inline constexpr float kSlabHeight = 0.4f;
/// Turns a model that is built along +Z to point east, so that the camera sees its side.
inline constexpr Vec3 kSideOn{0, 90, 0};
inline constexpr Vec3 kAxle{1, 0, 0};

/// A part that stays where it is. Parts that move may be added to what this returns.
Object& AddFixedPart(Object& parent, const std::string& name, MeshPtr mesh, const Place& place = {});

/// A rectangle about the origin with its corners cut off.
Outline Chamfered(Vec2 size, float corner);
/// The floor of a machine on dry ground.
void Slab(MeshBuilder& m, Color top, Color edge);
/// The valve stack over a well, 1.6 high.
void WellHead(MeshBuilder& m, Color color);
/// A flat-roofed cabin with windows to the south.
void Cabin(MeshBuilder& m, Vec3 size, Color walls, Color roof);
/// On an axle along X.
void SpokedWheel(MeshBuilder& m, float radius, Color rim, Color spokes);
/// The block that rides up and down in a tower, with the drill pipe hanging from it.
void TravellingBlock(MeshBuilder& m, float pipeLength, Color color);
/// A pile or a leg from the sea up to `top`, with foam round it. Heights are from the level of a jetty.
void SeaLeg(MeshBuilder& m, Vec2 at, float radius, float top, Color color);
/// The height of the sea, measured from the level of a jetty.
float SeaBelowDeck();

} // namespace tarnvale::Models
