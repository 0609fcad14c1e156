/*
 * Draws a belt in three separate pieces, the frame, the moving band and the supports, which fit
 * together because they measure from the same line along the belt's top. The frame and trestles
 * take their width from kHalfWidth and their heights from kFrameTop and kFrameBottom.
 */
#include "scenes/models/refinery/BeltModels.h"

#include "scenes/Palette.h"
#include "scenes/models/machines/RigParts.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale::Models {
namespace {

using namespace Palette;

constexpr float kHalfWidth = Site::kBeltWidth / 2 + 0.2f;
constexpr float kFrameTop = -0.1f;
constexpr float kFrameBottom = -0.55f;
/// Cans travel three units while the texture moves by one stripe, so at this length they ride with it.
constexpr float kStripeLength = 3;
constexpr float kTallTrestle = 1.6f;

} // namespace

void BeltFrame(MeshBuilder& m, const Polyline& line) {
    m.Sweep(line,
            {{-kHalfWidth, kFrameBottom},
             {kHalfWidth, kFrameBottom},
             {kHalfWidth, kFrameTop},
             {-kHalfWidth, kFrameTop}},
            kYellow);
}

void BeltBand(MeshBuilder& m, const Polyline& line, float width) {
    Polyline inStripes;
    for (const Vec3 point : line)
        inStripes.push_back(point / kStripeLength);
    m.At({Vec3{0}, Vec3{0}, Vec3{kStripeLength}},
         [&] { m.Ribbon(inStripes, width / kStripeLength, kWhite); });
}

void BeltTrestle(MeshBuilder& m, float height) {
    if (height < kTallTrestle) {
        m.Block({0, -height, 0}, {2 * kHalfWidth + 0.5f, height + kFrameTop - 0.15f, 0.6}, kSteelDark, 0);
        return;
    }
    // The feet spread further the taller the trestle is; at a height of 5 they stand 0.7 outside
    // kHalfWidth.
    const float spread = kHalfWidth + 0.3f + height * 0.08f;
    m.MirrorX([&] {
        m.Beam({kHalfWidth + 0.1f, kFrameTop, 0}, {spread, -height, 0}, 0.45, kRed);
        m.Beam({-kHalfWidth, kFrameBottom, 0}, {spread, -height * 0.85f, 0}, 0.22, kEnamel);
    });
}

} // namespace tarnvale::Models
