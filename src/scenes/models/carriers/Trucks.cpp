/*
 * Shapes road carriers from shared pieces: a tractor unit of nose and cab, and a flat bed that
 * serves both the trailer and the picker truck. The tractor and the picker truck come without
 * wheels, which are a separate pair of tyres about their axle, while the trailer has its wheels
 * built in. Floor height, spacing and exhaust position come from the header, so whatever is placed
 * by them stays in line with the meshes.
 */
#include "scenes/models/carriers/Trucks.h"

#include "scenes/models/machines/RigParts.h"

namespace tarnvale::Models {

using namespace Palette;

namespace {

// The bed's top comes to kTrailerFloor, with the sides 0.55 and the ends 0.75 above it.
void Bed(MeshBuilder& m, Color sides) {
    m.Block({0, kTrailerFloor - 0.35f, 0}, {3.3, 0.35, 3.5}, sides.Darker(0.35), 0);
    m.MirrorX([&] { m.Block({1.7, kTrailerFloor - 0.4f, 0}, {0.35, 0.95, 3.4}, sides, 0); });
    m.MirrorZ([&] { m.Block({0, kTrailerFloor - 0.4f, 1.85}, {3.75, 1.15, 0.35}, sides, 0); });
}

void Nose(MeshBuilder& m, Color body) {
    m.Block({0, 1.3, 1.9}, {2.2, 1.6, 2.2}, body, 0.3);
    m.Ribbon({{0, 2.93, 0.9}, {0, 2.93, 2.7}}, 0.6, kEnamel);
    m.Block({0, 1.3, 3}, {1.5, 1.35, 0.2}, kSilver, 0);
    m.Block({0, 0.8, 3.15}, {3.4, 0.5, 0.45}, kSilver, 0);
    m.MirrorX([&] {
        m.Extrude({1.42, 1.3, 1.75}, {{-1.25, 0}, {-0.75, 0.85}, {0.7, 0.85}, {1.2, 0}}, 0.8,
                  body.Darker(0.15));
        m.Box({1.35, 2.15, 2.65}, {0.55, 0.5, 0.4}, kYellow.Lighter(0.5), 0);
    });
}

void Cab(MeshBuilder& m, Color body) {
    m.Block({0, 1.3, 0}, {2.9, 1.65, 2}, body, 0.12);
    m.Taper({0, 2.95, 0}, {2.7, 1.85}, {2.5, 1.45}, 1.1, kGlass.Darker(0.1), {0, -0.18});
    m.Block({0, 4.05, -0.12}, {2.8, 0.35, 1.9}, kEnamel, 0.12);
    m.Block({0, 4.4, 0.2}, {1.5, 0.28, 0.45}, kYellow, 0);
    m.MirrorX([&] {
        m.Beam({1.32, 2.9, 0.88}, {1.22, 4.1, 0.52}, 0.24, body);
        m.Cylinder({kExhaustTop.x, 1.3, kExhaustTop.z}, 0.24, kExhaustTop.y - 1.3f, kSilver, 6);
    });
}

} // namespace

void Tractor(MeshBuilder& m, Color body) {
    m.Block({0, 0.8, 0.3}, {1.9, 0.55, 5.4}, kInk, 0);
    Nose(m, body);
    Cab(m, body);
    m.Cylinder({0, 1.35, -1.8}, 0.6, 0.25, kSteel, 6);
}

void PickerTruck(MeshBuilder& m, Color body) {
    // Only the z of kPickerBed is used, because Bed adds the floor's height itself; passing y as
    // well would raise the bed twice.
    m.At({0, 0, kPickerCabAhead}, [&] { Tractor(m, body); });
    m.At({0, 0, kPickerBed.z}, [&] { Bed(m, body); });
}

void Tyres(MeshBuilder& m) {
    m.MirrorX([&] {
        m.Wheel({1.4, 0, 0}, kTyreRadius, 0.8, kOil, 9);
        // The tyre's outer face is at 1.4 + 0.4 = 1.8, so the hub at 1.83 shows in front of it.
        m.Disc({{1.83, 0, 0}, {0, 0, -90}}, 0.52, kYellow, 5);
    });
}

void Trailer(MeshBuilder& m, Color sides) {
    Bed(m, sides);
    // The drawbar ends at 4.9 - 1.6 = 3.3, while the next trailer's back is at 4.9 - 2.025 =
    // 2.875, so it reaches in beneath that trailer.
    m.Beam({0, 1.1, 1.5}, {0, 1.1, kTrailerSpacing - 1.6f}, 0.35, kInk);
    m.MirrorZ([&] {
        // One wheel 3.8 wide stands for a pair, and the nested mirrors put a hub on each of its
        // ends at both axles.
        m.Wheel({0, 0.7, 0.9}, 0.7, 3.8, kOil, 8);
        m.MirrorX([&] { m.Disc({{1.93, 0.7, 0.9}, {0, 0, -90}}, 0.36, kYellow, 5); });
    });
}

void SpeedArrows(MeshBuilder& m) {
    m.Ribbon({{0, 0.25, 3.4}, {0, 0.25, 7.4}}, 3, kWhite);
}

} // namespace tarnvale::Models
