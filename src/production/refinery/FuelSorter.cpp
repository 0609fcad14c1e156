/*
 * Keeps a ring of the locations that have stations and, inside each, a ring of its stations; every
 * can advances both.
 */
#include "production/refinery/FuelSorter.h"

#include "production/stations/PatrolStation.h"

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {

void FuelSorter::Register(PatrolStation& station) {
    auto& stations = locations.at(static_cast<std::size_t>(station.patrolLocation)).stations;
    if (stations.empty())
        fuelCanLocation.push_back(station.patrolLocation);
    // The id is the station's index within its own location, so ids repeat between locations.
    station.id = static_cast<int>(stations.size());
    stations.push_back(station);
}

void FuelSorter::SendCan() {
    if (!HasStations())
        return;
    // With A and B on land and C on sand, land having opened first, the cans go A, C, B, C.
    Location& location = locations[static_cast<std::size_t>(fuelCanLocation[_fuelCanIndex])];
    location.stations[location.next]->GetPatrol();
    location.next = (location.next + 1) % location.stations.size();
    _fuelCanIndex = (_fuelCanIndex + 1) % fuelCanLocation.size();
}

std::vector<Ref<PatrolStation>> FuelSorter::Stations() const {
    std::vector<Ref<PatrolStation>> all;
    for (const Location& location : locations)
        all.insert(all.end(), location.stations.begin(), location.stations.end());
    return all;
}

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
