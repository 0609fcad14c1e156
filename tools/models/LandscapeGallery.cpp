/*
 * Adds plants, landforms, buildings and outdoor pieces to the viewer's list when the constant is
 * constructed.
 */
#include "Gallery.h"
#include "scenes/Palette.h"
#include "scenes/models/nature/Landforms.h"
#include "scenes/models/nature/Plants.h"
#include "scenes/models/props/Buildings.h"
#include "scenes/models/props/Outdoors.h"

namespace tarnvale {

namespace {

using namespace Models;

// The template argument is the model's function, and the arguments in parentheses are stored and
// passed to it when the exhibit is built. They must match its parameters: Field takes a size and a
// crop, while Pier takes nothing and has empty parentheses.
const Gallery kLandscape{
    {"plant.pine", Still<Pine>(0)},
    {"plant.orchard", Still<OrchardTree>(0)},
    {"plant.poplar", Still<Poplar>(0)},
    {"plant.grove", Still<Grove>(0)},
    {"plant.palm", Still<Palm>(0)},
    {"plant.saguaro", Still<Saguaro>(1)},
    {"landform.hill", Still<Hill>(0)},
    {"landform.mesa", Still<Mesa>(0)},
    {"landform.dune", Still<Dune>(0)},
    {"landform.islet", Still<Islet>(0)},
    {"building.cottage", Still<Cottage>(0)},
    {"building.chapel", Still<Chapel>()},
    {"building.barn", Still<Barn>()},
    {"building.lighthouse", Still<Lighthouse>()},
    {"building.adobe", Still<AdobeHut>(0)},
    {"building.tower", Still<ControlTower>()},
    {"building.hangar", Still<Hangar>()},
    {"building.rocket-hall", Still<RocketHall>()},
    {"outdoors.field", Still<Field>(Vec2{10, 7}, Crop::Tulips)},
    {"outdoors.paddock", Still<Paddock>(Vec2{12, 8})},
    {"outdoors.pier", Still<Pier>()},
    {"outdoors.boat", Still<SailingBoat>(Palette::kRed)},
};

} // namespace

} // namespace tarnvale
