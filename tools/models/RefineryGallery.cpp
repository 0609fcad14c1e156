/*
 * Adds the refinery's models and the stations to the viewer's list, most stations with a pump in
 * place.
 */
#include "Gallery.h"
#include "scenes/Palette.h"
#include "scenes/models/refinery/RefineryModels.h"
#include "scenes/models/stations/StationModels.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {

namespace {

// Draws the building and its pump into one mesh, as Still shows a single mesh. The building is a
// template argument so that each pairing is a function Still can take.
template <auto Building>
void WithPump(MeshBuilder& m, Color brand) {
    Building(m, brand);
    m.At(Models::kPumpPlace, [&] { Models::FuelPump(m, brand); });
}

const Gallery kRefinery{
    {"refinery.works", Still<Models::RefineryWorks>(Site::kRefinery.pad.size)},
    {"refinery.hopper", Still<Models::Hopper>()},
    {"refinery.can", Still<Models::FuelCan>()},
    {"station.forecourt", Still<WithPump<Models::Forecourt>>(Palette::kRed)},
    {"station.airfield", Still<WithPump<Models::AirfieldDepot>>(Palette::kRed)},
    {"station.rocket", Still<WithPump<Models::RocketDepot>>(Palette::kSpeed)},
    {"station.jetty", Still<WithPump<Models::FuelJetty>>(Palette::kSpeed)},
    {"station.lot", Still<Models::VacantLot>(Palette::kSoil)},
};

} // namespace

} // namespace tarnvale
