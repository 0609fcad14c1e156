/*
 * Checks the plan of the site and the landscape built from it. The first tests work on numbers
 * alone: distances between paths, pads and belts, and what the starting camera shows. The others
 * build the landscape once per test, collect its meshes and ask for the highest surface at points
 * of the ground, to see that ways are clear, that lanes end out of sight and that the ground fills
 * the widest view.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Screen.h"
#include "scenes/site/Geography.h"
#include "scenes/site/Landscape.h"
#include "scenes/site/SiteLayout.h"
#include "support/EngineFixture.h"

namespace tarnvale::Site {
namespace {

/// A point for each unit of a stretch of a path.
std::vector<Vec3> Along(const Path& path, float from = 0, float to = 1) {
    // Positions on a path run from 0 to 1, so a step of 1 / length is one unit. The exact end may
    // be missed by rounding.
    std::vector<Vec3> points;
    for (float at = from; at <= to; at += 1 / path.Length())
        points.push_back(path.PointAt(at));
    return points;
}

float Gap(const Path& path, Vec3 point) {
    return glm::distance(path.PointAt(path.Nearest(point)), point);
}

TEST(SiteLayout, CarriersPassEveryStorageAndTheTrainReachesTheExportPointEmpty) {
    const float refinery = TrainLoop()->Nearest(kRefinery.trainIntake);
    // The share of the loop travelled since the refinery. The fraction wraps past the start: with
    // the refinery at 0.9, a point at 0.1 gives 0.2.
    const auto afterRefinery = [&](Vec3 point) { return glm::fract(TrainLoop()->Nearest(point) - refinery); };
    for (const MachinePlot& plot : MachinePlots()) {
        if (plot.terrain == Terrain::Land) {
            EXPECT_NEAR(Gap(*TrainLoop(), plot.storage.centre), kStorageToLoop, 0.3);
            // The export point comes first after the refinery and every land storage later, so the
            // train has loaded nothing new when it gets there.
            EXPECT_GT(afterRefinery(plot.storage.centre), afterRefinery(kExportPoint.centre));
        } else if (plot.terrain == Terrain::Desert) {
            EXPECT_NEAR(Gap(*TruckLoop(), plot.storage.centre), kStorageToLoop, 0.3);
        }
    }
}

TEST(SiteLayout, EveryStationHasALongLaneOfItsOwnThatBeltsBridge) {
    constexpr float kHeadroom = 5;
    for (const StationPlan& station : Stations()) {
        SCOPED_TRACE(station.name);
        const Lane& lane = station.lane;
        // A vehicle has at least 70 units of lane before it reaches the fuel stop.
        EXPECT_GE(lane.fuelStop * lane.path->Length(), 70);
        EXPECT_NEAR(lane.path->PointAt(lane.fuelStop).x, station.pad.centre.x, 0.1);
        for (const StationPlan& other : Stations()) {
            for (const Vec3 point : Along(*lane.path)) {
                // Asserts rather than expects, so that one misplaced lane does not report a
                // failure for each of its points.
                ASSERT_TRUE(&other == &station || Gap(*other.lane.path, point) > 6) << other.name;
                // The gap is measured in space, so a belt may cross a lane if it passes high
                // enough; the station's own belt is included.
                ASSERT_GT(Gap(*other.belt, point), kHeadroom) << other.name;
            }
        }
    }
}

TEST(SiteLayout, TheStartingViewShowsTheEarlyGameClearOfTheInterface) {
    // From -1 to 1 across a 1:2 window: between the two bars, and where the buttons line its sides.
    constexpr Rect kOpen{{-1, -0.55}, {1, 0.8}};
    constexpr Vec2 kButtonsFrom{0.68, 0.08};
    std::vector<Pad> pads{kVisitorStage, Stations()[0].pad, Stations()[1].pad};
    for (const MachinePlot& plot : MachinePlots()) {
        if (plot.terrain == Terrain::Land)
            pads.insert(pads.end(), {plot.machine, plot.storage});
    }
    // Half the height of the view at a distance of 1, which scales depth to the edge of the
    // window.
    const float up = std::tan(glm::radians(kCamera.maxFieldOfView / 2));
    for (const Pad& pad : pads) {
        for (const float side : {-0.5f, 0.5f}) {
            const Vec3 edge = pad.centre + Vec3{side * pad.size.x, 0, 0};
            // Turns the offset from the camera into the camera's own axes, where z is the depth
            // ahead.
            const Vec3 seen =
                glm::inverse(kCamera.Rotation()) * (edge - kCamera.PositionFor(kCamera.startFocus));
            // Dividing by depth gives -1 to 1 from bottom to top. The window is half as wide as it
            // is tall, so x is doubled to reach 1 at its side.
            const Vec2 at = Vec2{2 * seen.x, seen.y} / (seen.z * up);
            // A pad's edge fails beside the buttons only if it is both far enough out and high
            // enough up.
            EXPECT_TRUE(kOpen.Contains(at) && (std::abs(at.x) < kButtonsFrom.x || at.y < kButtonsFrom.y))
                << edge.x << ", " << edge.z;
        }
    }
}

class LandscapeTest : public EngineFixture {
protected:
    // Matrices are taken once, right after building, so a piece moved later would be measured at
    // its old place.
    LandscapeTest() {
        BuildLandscape(Root());
        for (const MeshRenderer* piece : Root().GetAll<MeshRenderer>())
            pieces.push_back(
                {piece->mesh, glm::inverse(piece->Owner().WorldMatrix()), piece->Owner().WorldMatrix()});
    }

    /// The height of the highest surface over or under a point of the ground.
    std::optional<float> TopAt(Vec2 point) const {
        // Goes through all triangles of the pieces whose bounds hold the point. It looks straight
        // up and down in each piece's own space, so it is right only for pieces that are turned
        // about the upright axis and not tilted.
        std::optional<float> top;
        for (const Piece& piece : pieces) {
            const Vec2 local = Flat(piece.toLocal * Vec4{Raised(point), 1});
            if (!Rect{Flat(piece.mesh->bounds.min), Flat(piece.mesh->bounds.max)}.Contains(local))
                continue;
            for (std::size_t i = 0; i < piece.mesh->indices.size(); i += 3) {
                const auto corner = [&](int n) {
                    return piece.mesh->vertices[piece.mesh->indices[i + n]].position;
                };
                // Solves for how far the point lies along two sides of the triangle, seen from
                // above; it is inside if both shares are at least 0 and their sum is at most 1.
                const Vec2 share =
                    glm::inverse(glm::mat2{Flat(corner(1) - corner(0)), Flat(corner(2) - corner(0))}) *
                    (local - Flat(corner(0)));
                // Upright triangles have no area from above and give shares that are not numbers.
                // Written as a negation, the test skips those too.
                if (!(share.x >= 0 && share.y >= 0 && share.x + share.y <= 1))
                    continue;
                const Vec3 hit =
                    corner(0) + share.x * (corner(1) - corner(0)) + share.y * (corner(2) - corner(0));
                // An empty optional is less than any value, so the first hit is always taken.
                top = std::max(top, std::optional{(piece.toWorld * Vec4{hit, 1}).y});
            }
        }
        return top;
    }

    void ExpectClear(Vec3 point) const {
        // A point with no surface counts as height 0 and passes. Anything overhead fails, however
        // high, because only the topmost surface is known.
        EXPECT_LE(TopAt(Flat(point)).value_or(0), kPavingHeight + 0.01) << point.x << ", " << point.z;
    }

private:
    struct Piece {
        MeshPtr mesh;
        Mat4 toLocal;
        Mat4 toWorld;
    };
    std::vector<Piece> pieces;
};

TEST_F(LandscapeTest, LeavesPadsLoopsAndApproachesClear) {
    std::vector<Pad> pads{kExportPoint, kRefinery.pad, kVisitorStage};
    std::vector<Vec3> points = Along(*TrainLoop());
    const auto add = [&](const std::vector<Vec3>& more) {
        points.insert(points.end(), more.begin(), more.end());
    };
    add(Along(*TruckLoop()));
    add(Along(*DesertPickerLoop()));
    for (const MachinePlot& plot : MachinePlots())
        pads.insert(pads.end(), {plot.machine, plot.storage});
    for (const StationPlan& station : Stations()) {
        // Turns 23 units into a share of the lane, so on a lane 230 long the check runs from 0.1
        // to 0.9. The ends are left out because they may lie under cover; a desert lane is checked
        // only up to its fuel stop.
        const float covered = 23 / station.lane.path->Length();
        pads.push_back(station.pad);
        add(Along(*station.belt, station.beltSharedUntil));
        add(Along(*station.lane.path, covered,
                  station.terrain == Terrain::Desert ? station.lane.fuelStop : 1 - covered));
    }
    for (const Pad& pad : pads) {
        // Nine points for each pad: its corners, the middles of its sides and its centre.
        for (const float x : {-0.5f, 0.f, 0.5f})
            for (const float z : {-0.5f, 0.f, 0.5f})
                points.push_back(pad.ToWorld(Raised(pad.size * Vec2{x, z})));
    }
    for (const Vec3 point : points)
        ExpectClear(point);
}

TEST_F(LandscapeTest, LanesBeginAndEndOutOfSight) {
    constexpr float kVehicleHeight = 6;
    constexpr float kAboveTheView = 90;
    for (const StationPlan& station : Stations()) {
        for (const float position : {0.f, 1.f}) {
            const Vec3 end = station.lane.path->PointAt(position);
            // With no surface at all the empty optional compares as less, so an end lying in the
            // open fails.
            EXPECT_TRUE(end.y > kAboveTheView || TopAt(Flat(end)) > end.y + kVehicleHeight) << station.name;
        }
    }
}

TEST_F(LandscapeTest, GroundReachesBeyondTheWidestViewOfAWindowFromNineByTwentyOneToTwentyOneByNine) {
    Camera& camera = Part("camera").SetRotation(kCamera.Rotation()).Add<Camera>();
    camera.frameAspect = kCamera.frameAspect;
    camera.fieldOfView = kCamera.maxFieldOfView;
    const Rect& bounds = kCamera.bounds;
    for (const Vec2 window : {Vec2{900, 2100}, Vec2{2100, 900}}) {
        // The size has to be set before the rays are asked for, as it decides the shape of the
        // view.
        Screen::Current().size = window;
        for (const Vec2 focus :
             {bounds.min, bounds.max, Vec2{bounds.min.x, bounds.max.y}, Vec2{bounds.max.x, bounds.min.y}}) {
            camera.Owner().SetPosition(kCamera.PositionFor(Raised(focus)));
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
                // The corners of the window see the outermost ground, from each corner of the area
                // in which the camera may move.
                const Ray ray = camera.RayThrough(corner * window);
                // Follows the ray to height 0: from 60 up, falling 0.5 per unit, that takes 120
                // units. The optional is true if there is any surface at that spot.
                EXPECT_TRUE(TopAt(Flat(ray.At(-ray.origin.y / ray.direction.y))))
                    << window.x << "x" << window.y << " at " << focus.x << ", " << focus.y;
            }
        }
    }
}

} // namespace
} // namespace tarnvale::Site
