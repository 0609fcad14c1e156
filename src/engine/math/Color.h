/*
 * Holds a colour as four floats, with the arithmetic for mixing and tinting. Nothing is clamped,
 * so a channel or a share outside 0 to 1 carries through.
 */
#pragma once

#include <cstdint>

namespace tarnvale {

/// A colour as it shows on screen, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Brings the wanted byte down and scales it: in 0xFF8000, a shift of 8 gives 0x80, and 128
        // / 255 is about 0.5.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    // The black mixed in has this colour's own alpha, so only the other channels change.
    constexpr Color Darker(float amount) const { return Mixed({0, 0, 0, a}, amount); }
    constexpr Color Lighter(float amount) const { return Mixed({1, 1, 1, a}, amount); }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
// White at no alpha, so that a fade to it from white changes nothing but the alpha.
inline constexpr Color kClear{1, 1, 1, 0};

} // namespace tarnvale
