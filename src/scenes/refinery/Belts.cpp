/*
 * Turns paths into belt meshes cut at the forks, so that belts with a common start share the
 * objects up to where they part. Lay takes the cuts from StretchEnds, reuses a stretch that
 * already ends at the same point, and has AddStretch build the others from frame, band and arrows.
 * FedBy links each stretch to the one before it, so switching on the last wakes the chain back to
 * the start. Sharing works only within one Belts object, since that holds the list of stretches.
 */
#include "scenes/refinery/Belts.h"

#include "production/refinery/ConveyorBeltScript.h"
#include "progression/tap/TapEffectsUpdated.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/models/refinery/BeltModels.h"
#include "scenes/site/SiteLayout.h"

#include <algorithm>
#include <optional>

namespace tarnvale {
namespace {

// Points or distances closer than this count as the same, both when cuts are merged and when laid
// stretches are looked up.
constexpr float kSamePlace = 0.2f;
constexpr float kTrestleSpacing = 6;
constexpr float kBandWidth = Site::kBeltWidth - 0.2f;
constexpr float kArrowsWidth = 0.9f;
/// Where branches overlap, each lies this much above the last, or they would flicker.
constexpr float kLayer = 0.035f;

/// A stretch of belt is of no use without the one that feeds it.
class FedBy : public Component {
public:
    explicit FedBy(Object& feeder) : feeder(feeder) {}
    // The feeder's own FedBy runs in turn, up to the first stretch, which has none. Nothing is
    // switched off again here, as other branches may hang on the same feeder.
    void OnEnable() override { feeder->SetActive(true); }

private:
    Ref<Object> feeder;
};

// PointAt takes a share of the length, so the belt must be longer than zero.
Vec3 PointAfter(const Path& belt, float distance) {
    return belt.PointAt(distance / belt.Length());
}

/// How far along a belt each of its stretches ends: at every fork, and at its own end.
std::vector<float> StretchEnds(const Path& belt) {
    std::vector<float> ends{belt.Length()};
    for (const Site::StationPlan& other : Site::Stations()) {
        const float fork = other.beltSharedUntil * other.belt->Length();
        // The fork of another belt matters here only if both belts reach the same point after the
        // same distance, that is, if they still run together there.
        if (fork > 0 && glm::distance(PointAfter(belt, fork), PointAfter(*other.belt, fork)) < kSamePlace)
            ends.push_back(fork);
    }
    std::ranges::sort(ends);
    // This needs the sort: b - a is then never negative, and the first of a close group stays.
    // Cuts at 12, 12.1 and 30 become 12 and 30.
    ends.erase(std::unique(ends.begin(), ends.end(), [](float a, float b) { return b - a < kSamePlace; }),
               ends.end());
    return ends;
}

Polyline LineBetween(const Path& belt, float from, float to) {
    Polyline line{PointAfter(belt, from)};
    float distance = 0;
    Vec3 last = belt.Points().front();
    for (const Vec3 point : belt.Points()) {
        distance += glm::distance(std::exchange(last, point), point);
        // The cuts are added as points themselves, so corners right beside them are dropped to
        // avoid tiny segments. From 10 to 20, corners at 10.1, 15 and 19.9 leave only 15.
        if (distance > from + kSamePlace && distance < to - kSamePlace)
            line.push_back(point);
    }
    line.push_back(PointAfter(belt, to));
    return line;
}

bool IsOverRoad(Vec3 point) {
    const Vec3 foot{point.x, 0, point.z};
    return std::ranges::any_of(Site::Stations(), [&](const Site::StationPlan& station) {
        const Path& lane = *station.lane.path;
        return station.lane.kind == Site::LaneKind::Road &&
               glm::distance(lane.PointAt(lane.Nearest(foot)), foot) < station.lane.width / 2 + 0.4f;
    });
}

MeshPtr FrameOnTrestles(const Polyline& line) {
    MeshBuilder m;
    Models::BeltFrame(m, line);
    const Path path(line);
    // Starts half a spacing in: a length of 20 gets trestles at 3, 9 and 15.
    for (float distance = kTrestleSpacing / 2; distance < path.Length(); distance += kTrestleSpacing) {
        const Vec3 top = PointAfter(path, distance);
        const Vec3 ahead = path.DirectionAt(distance / path.Length());
        // A raised belt may be over the sea; on land the extra length is in the ground.
        const bool isRaised = top.y > line.front().y + kSamePlace;
        if (!isRaised || !IsOverRoad(top))
            m.At({top, {0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0}},
                 [&] { Models::BeltTrestle(m, isRaised ? top.y - Site::kSeaLevel + 0.3f : top.y); });
    }
    return m.Build();
}

Object& AddBand(Object& stretch, const Polyline& line, float width, float lift, const MaterialPtr& material) {
    MeshBuilder m;
    Models::BeltBand(m, line, width);
    Object& band = AddMesh(stretch, "band", m.Build(), kUp * lift, material);
    band.Get<MeshRenderer>()->castsShadow = false;
    return band;
}

// One material serves all stretches, so what the script does to it shows on every belt at once.
MaterialPtr AddScrolling(Object& parent, Color color) {
    const MaterialPtr material = MakeMaterial({.color = color, .shading = Material::Shading::Striped});
    parent.Add<ConveyorBeltScript>({material});
    return material;
}

} // namespace

// `parent` has to stay declared before `band` and `arrows`, whose initialisers use it.
Belts::Belts(GameScene& game)
    : parent(game.site.AddChild("belts")), tapBoost(game.Find<TapEffectsUpdated>()),
      band(AddScrolling(parent, Color::Hex(0x465066))), arrows(AddScrolling(parent, Color::Hex(0x35D6FF))) {}

// If one belt is cut at 12 and 30 and the next at 12 and 25, the second call finds the stretch to
// 12, lays only 12 to 25 and links it to the first. Feeders are kept as indices because push_back
// can move the elements.
Object& Belts::Lay(const Path& belt) {
    std::optional<std::size_t> feeder;
    float from = 0;
    for (const float to : StretchEnds(belt)) {
        const Vec3 end = PointAfter(belt, to);
        const auto laid = std::ranges::find_if(
            stretches, [&](const Stretch& stretch) { return glm::distance(stretch.end, end) < kSamePlace; });
        const auto index = static_cast<std::size_t>(laid - stretches.begin());
        if (laid == stretches.end()) {
            // The first three branches from one end are lifted by -0.035, 0 and 0.035. Arrows lie
            // 0.105 above their own band, so even the lowest, at 0.07, clear all three bands.
            const int layer = feeder ? stretches[*feeder].branches++ : 0;
            Object& stretch = AddStretch(belt, from, to, kLayer * static_cast<float>(layer - 1));
            if (feeder)
                stretch.Add<FedBy>(*stretches[*feeder].object);
            stretches.push_back({stretch, end});
        }
        feeder = index;
        from = to;
    }
    return *stretches[*feeder].object;
}

Object& Belts::AddStretch(const Path& belt, float from, float to, float lift) {
    const Polyline line = LineBetween(belt, from, to);
    Object& stretch = parent.AddChild("belt").SetActive(false);
    AddMesh(stretch, "frame", FrameOnTrestles(line)).isStatic = true;
    AddBand(stretch, line, kBandWidth, lift, band);
    // The arrows have a switch of their own, handed to the tap boost, so they stay off when the
    // stretch comes on.
    tapBoost.beltsArrows.push_back(
        AddBand(stretch, line, kArrowsWidth, lift + 3 * kLayer, arrows).SetActive(false));
    return stretch;
}

} // namespace tarnvale
