/*
 * Adds the carrier models to the viewer's list: constructing the constant runs the Gallery
 * constructor, which appends its exhibits.
 */
#include "Gallery.h"
#include "scenes/Palette.h"
#include "scenes/models/carriers/ExportYard.h"
#include "scenes/models/carriers/Helicopters.h"
#include "scenes/models/carriers/Railway.h"
#include "scenes/models/carriers/Trucks.h"

namespace tarnvale {

namespace {

using namespace Models;
using namespace Palette;

// The helicopter has a builder of its own because Still has no way to pass a position, and it
// hangs 2 units up.
const Gallery kCarriers{
    {"carriers.engine", Still<SteamEngine>(kRed, kCard)},
    {"carriers.wagon", Still<RailWagon>(kSpeed)},
    {"carriers.tractor", Still<Tractor>(kProfit)},
    {"carriers.trailer", Still<Trailer>(kSpeed)},
    {"carriers.picker", Still<PickerTruck>(kSpeed)},
    {"carriers.helicopter",
     [](Object& stand) { AddMesh(stand, "model", SharedMesh<Helicopter>(kRed, kWhite), kUp * 2.f); }},
    {"carriers.dock", Still<ExportDock>()},
};

} // namespace

} // namespace tarnvale
