#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea {

class PatrolStation;

enum class PatrolLocation { Land, Sand, Water };

/// Deals the refinery's cans out: to the locations in turn, and within a location to its stations in turn.
/// Every location gets the same share, however many stations it has.
class FuelSorter {
public:
    /// Gives the station its `id` and its turn. A location's turn comes with its first station.
    void Register(PatrolStation& station);
    void SendCan();

    bool HasStations() const { return !fuelCanLocation.empty(); }
    /// Land first, then sand, then water; each in the order in which they opened.
    std::vector<Ref<PatrolStation>> Stations() const;

private:
    struct Location {
        std::vector<Ref<PatrolStation>> stations;
        std::size_t next = 0;
    };

    std::array<Location, 3> locations;
    /// In the order in which they got their first station.
    std::vector<PatrolLocation> fuelCanLocation;
    std::size_t _fuelCanIndex = 0;
};

} // namespace tarnvale::inline VirUzurUzovaro::inline RefineryArea
