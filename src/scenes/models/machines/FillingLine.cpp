/*
 * Lays out the tank, feed pipe and belt in front of a well, and adds the one motion that carries a
 * barrel through the cycle. It reads the rig's floor, well and trim, so these have to be set
 * first. Positions are in the frame of `line`, which stands on the floor; `holder` only rides on
 * `sled`, which does the moving and growing.
 */
#include "scenes/models/machines/FillingLine.h"

#include "engine/tween/Ease.h"
#include "scenes/models/machines/RigParts.h"

namespace tarnvale::Models {

using namespace Palette;

namespace {

constexpr Vec3 kTank{-3.8, 0, 3.7};
constexpr Vec3 kBeltStart{-1, 0.5, 3.9};
constexpr Vec3 kBeltEnd{3.9, 0.5, 3.9};
constexpr Vec3 kSpout = kBeltStart + Vec3{0, 2.3, 0};
constexpr float kPoppedUpTime = 0.28f;
constexpr float kFullTime = 0.55f;

void Tank(MeshBuilder& m, Color color) {
    m.BandedLathe({0, 0, 0}, {{1.35, 0}, {1.35, 0.8}, {1.35, 1.4}, {1.35, 2}, {0.6, 2.55}},
                  {color, kEnamel, color, color}, 10);
    // kSpout is in the line's frame but this mesh is placed at kTank, hence the difference, {2.8,
    // 2.8, 0.2}. Raised by 0.5 it is 3.3 high, level with the pipe's second point.
    const Vec3 spout = kSpout - kTank;
    m.Pipe({{0, 2.4, 0}, {0, 3.3, 0}, spout + kUp * 0.5f, spout}, 0.26, kSteelDark, 4);
}

void Belt(MeshBuilder& m) {
    const Vec3 middle = (kBeltStart + kBeltEnd) / 2.f;
    const float length = kBeltEnd.x - kBeltStart.x + 2;
    m.Block({middle.x, 0, middle.z}, {length, middle.y, 1.6}, kSteelDark, 0);
    for (const float side : {-0.9f, 0.9f})
        m.Block({middle.x, 0, middle.z + side}, {length + 0.2f, middle.y + 0.12f, 0.25}, kYellow, 0);
    for (float x = kBeltStart.x + 0.6f; x < kBeltEnd.x + 0.5f; x += 1.5f)
        m.Patch({x, middle.y + 0.03f, middle.z}, {{0, 0.5}, {0.6, 0}, {0, -0.5}}, kSteel.Lighter(0.3));
}

void FeedPipe(MeshBuilder& m, Vec2 well, float radius) {
    m.Pipe({{well.x, 0.5, well.y}, {well.x, 0.5, 1.9}, {kTank.x + 1, 0.5, 1.9}, kTank + kUp * 0.5f}, radius,
           kWhite, 5);
}

} // namespace

FillingLine AddFillingLine(Object& parent, Rig& rig, const MaterialPtr& oil) {
    Object& line = AddFixedPart(parent, "filling line", SharedMesh<Belt>(), {0, rig.floor, 0});
    // The oil and its shell follow one path, at radii of 0.26 and 0.42, so the oil stays inside.
    AddMesh(line, "oil", SharedMesh<FeedPipe>(rig.well, 0.26f), {}, oil);
    MeshRenderer& pipe = *AddMesh(line, "pipe", SharedMesh<FeedPipe>(rig.well, 0.42f)).Get<MeshRenderer>();
    pipe.castsShadow = false;

    Object& sled = line.AddChild("sled", kBeltStart);
    rig.motions.Add([&sled](float time) {
        // The ride takes place between 0.55 and 0.94 of the cycle, after the sled has grown from
        // 0.3 to full size between 0.12 and 0.28.
        const float way = Eased(Ease::InOutSine, Progress(time, kFullTime, kDeliveryTime));
        sled.SetLocalPosition(glm::mix(kBeltStart, kBeltEnd, way));
        sled.SetLocalScale(
            glm::mix(0.3f, 1.f, Eased(Ease::OutBack, Progress(time, kFillTime, kPoppedUpTime))));
    });
    return {.tank = AddMesh(line, "tank", SharedMesh<Tank>(rig.trim), kTank),
            .pipe = pipe,
            .spout = line.AddChild("spout", kSpout),
            .holder = sled.AddChild("holder"),
            .exit = line.AddChild("exit", kBeltEnd)};
}

} // namespace tarnvale::Models
