/*
 * Adds people to the viewer's list, each in a different outfit and playing one animation state.
 */
#include "Gallery.h"
#include "engine/animation/Animator.h"
#include "scenes/Palette.h"
#include "scenes/models/people/Person.h"

namespace tarnvale {

namespace {

using namespace Palette;
using namespace Models;

// The state is kept as a bare pointer until the exhibit is built, so it must be a constant that
// lasts.
auto Posed(Outfit outfit, const char* state) {
    return [=](Object& stand) { AddPerson(stand, outfit).Play(state); };
}

const Gallery kPeople{
    {"people.idle", Posed({Outfit::Hat::SunHat, kSand, kBuy, kWood}, PersonState::kIdle)},
    {"people.walk", Posed({Outfit::Hat::HardHat, kYellow, kProfit, kSpeed}, PersonState::kWalk)},
    {"people.wave", Posed({Outfit::Hat::TopHat, kInk, kGem, kInk}, PersonState::kWave)},
};

} // namespace

} // namespace tarnvale
