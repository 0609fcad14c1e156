#pragma once

#include "scenes/kit/MeshBuilder.h"

namespace tarnvale {
class Animator;
class Object;
} // namespace tarnvale

/// The little people of the site: 3 high, with big heads, so that they read from afar.
namespace tarnvale::Models {

struct Outfit {
    enum class Hat { HardHat, Helmet, SunHat, TopHat };

    Hat hat;
    Color hatColor;
    Color shirt;
    Color trousers;
    Color skin = Color::Hex(0xF6C39A);

    bool operator==(const Outfit&) const = default;
};

/// The states of a person's animator, which starts idle.
namespace PersonState {
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kWalk = "Walk";
inline constexpr const char* kWave = "Waving";
} // namespace PersonState

/// Makes a person who stands on the origin of `feet`, facing +Z. The animator is added to `feet`.
Animator& AddPerson(Object& feet, const Outfit& outfit);
/// From the waist up, with the waist at the origin and the arms held forward, as at a wheel.
void Driver(MeshBuilder& m, Outfit outfit);
/// A driver with legs, astride a saddle at the origin.
void Rider(MeshBuilder& m, Outfit outfit);

} // namespace tarnvale::Models
