/*
 * Holds the colours that scenes share, as compile-time constants, so changing one recolours each
 * place that names it. The hex digits run red, green, blue: kRed is 0xE5533D, with 0xE5 of red and
 * 0x3D of blue. Softer or fainter tints are made where they are used, as the trucks' dust is from
 * kSand.
 */
#pragma once

#include "engine/math/Color.h"

/// The game's colours.
namespace tarnvale::Palette {

inline constexpr Color kGrass = Color::Hex(0x7CC654);
inline constexpr Color kGrassDark = Color::Hex(0x6AB547);
inline constexpr Color kSoil = Color::Hex(0xB98552);
inline constexpr Color kRoad = Color::Hex(0x4B5563);

inline constexpr Color kSand = Color::Hex(0xF2D28B);
inline constexpr Color kSandDark = Color::Hex(0xE5BC6A);
inline constexpr Color kRock = Color::Hex(0xC9824F);

inline constexpr Color kShallows = Color::Hex(0x62D6E4);
inline constexpr Color kSea = Color::Hex(0x2FA8E0);
inline constexpr Color kSeaDeep = Color::Hex(0x1C7FC4);
inline constexpr Color kFoam = Color::Hex(0xEAF8FF);

inline constexpr Color kRed = Color::Hex(0xE5533D);
inline constexpr Color kYellow = Color::Hex(0xFFC93C);
inline constexpr Color kSteel = Color::Hex(0x8A99AB);
inline constexpr Color kSteelDark = Color::Hex(0x566274);
inline constexpr Color kConcrete = Color::Hex(0xD9D6CC);
inline constexpr Color kWood = Color::Hex(0x9A6A3F);
inline constexpr Color kGlass = Color::Hex(0xA8E2FA);
inline constexpr Color kOil = Color::Hex(0x23232E);
inline constexpr Color kGolden = Color::Hex(0xFFD23F);

inline constexpr Color kInk = Color::Hex(0x1F2A44);
inline constexpr Color kCard = Color::Hex(0xFFF8EA);
// These serve more than one purpose. kBuy also fills the goals' progress bars, kSpeed backs the
// goal toast, and kProfit colours both the goals panel and the golden bonus.
inline constexpr Color kBuy = Color::Hex(0x4CC35A);
inline constexpr Color kSpeed = Color::Hex(0x3D9BF2);
inline constexpr Color kProfit = Color::Hex(0xFF9F2E);
inline constexpr Color kGem = Color::Hex(0xC05CF0);
inline constexpr Color kOff = Color::Hex(0xA9B1BD);

} // namespace tarnvale::Palette
