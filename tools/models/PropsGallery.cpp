/*
 * Adds the tree and the oil barrel to the viewer's list.
 */
#include "Gallery.h"
#include "scenes/Palette.h"
#include "scenes/models/props/Props.h"

namespace tarnvale {

namespace {

const Gallery kProps{
    {"props.tree", Still<Models::RoundTree>(1)},
    {"props.barrel", Still<Models::OilBarrel>(Palette::kOil, Palette::kYellow)},
};

} // namespace

} // namespace tarnvale
