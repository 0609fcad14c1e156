/*
 * Draws small 3D scenes and checks pixels, shadows and the counts of triangles and draw calls. The
 * fixture lays a large static ground under a camera that looks down at the origin, and tests add
 * square tiles above it. Probes go from a world point through the camera to a pixel, so they
 * follow when the camera moves. Several tests draw more than once, because the renderer can keep
 * work from earlier frames, and the point is that kept work is reused while it holds and dropped
 * when it does not.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Quality.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "render/Studio.h"
#include "render/world/ShadowMap.h"

#include <numeric>

namespace tarnvale {
namespace {

constexpr Color kGround{0.5f, 0.7f, 0.3f};

/// A square that faces up.
MeshPtr Tile(float half, Color color) {
    // With the corners in this order both triangles are wound to face up, so a tile seen from
    // below shows its back.
    Mesh mesh{.vertices = {}, .indices = {0, 1, 2, 0, 2, 3}, .bounds = {}};
    for (const Vec3 corner : {Vec3{-1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, -1}})
        mesh.vertices.push_back({.position = corner * half, .color = color});
    return std::make_shared<const Mesh>(mesh);
}

class World : public Studio {
protected:
    World() { Place({0, 0, 0}, Tile(200, kGround)).isStatic = true; }

    Object& Place(Vec3 at, MeshPtr mesh, MaterialPtr material = {}) {
        Object& object = root.AddChild("thing", at);
        object.Add<MeshRenderer>({.mesh = std::move(mesh), .material = std::move(material)});
        return object;
    }
    // Only for points that the camera can place on the picture, since the result is dereferenced
    // unchecked.
    Vec2 Pixel(Vec3 point) const { return *camera.ToPixel(point); }
    // Follows the sun's ray through the caster down to height 0 and looks there for ground darker
    // than four fifths of its red, which is below 0.4. The probed ground must be in open view: a
    // red tile in front would read as lit, a blue one as shaded.
    bool IsShadedBy(Vec3 caster) const {
        const Vec3 sun = ShadowMap::kTowardsSun;
        return PixelAt(Pixel(caster - sun * caster.y / sun.y)).r < kGround.r * 0.8f;
    }

    Camera& camera = root.AddChild("camera", {0, 60, 50}).LookAt({0, 0, 0}).Add<Camera>();
};

TEST_F(World, ThingsShowWhereTheCameraSaysAndNearerOnesHideOthers) {
    // The blue tile is one unit lower and reaches 5 to each side, so it shows around the red one,
    // which reaches only 1.
    const Vec3 spot{-8, 6, 10};
    Place(spot, Tile(1, kWhite), MakeMaterial({.color = kRed}));
    Place(spot - kUp, Tile(5, kBlue));
    Place({8, 6, -10}, Tile(2, kBlue), MakeMaterial({kWhite.WithAlpha(0.5f), Material::Shading::Unlit}));
    Draw();
    EXPECT_TRUE(Shows(Pixel(spot), kRed));
    EXPECT_TRUE(Shows(Pixel(spot + Vec3{-3, -1, 0}), kBlue));
    EXPECT_TRUE(Shows(Pixel({8, 6, -10}), kGround.Mixed(kBlue, 0.5f)));
    EXPECT_TRUE(Shows(Pixel({10, 0, 20}), kGround));
}

// Runs once with a moving and once with a static caster, since a shadow kept for a static thing
// must still follow if that thing is moved or switched off.
TEST_F(World, ShadowsFollowTheirCastersAndTheCamera) {
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "moving");
        camera.Owner().SetPosition({0, 60, 50});
        const Vec3 first{-6, 8, 0};
        const Vec3 second{-6, 8, 12};
        const Vec3 faraway{100, 8, 0};
        // Draws once without the roof, so that its shadow has to be added to whatever an earlier
        // frame left behind.
        Draw();
        Object& roof = Place(first, Tile(2, kRed));
        roof.isStatic = isStatic;
        Draw();
        EXPECT_TRUE(IsShadedBy(first));

        roof.SetPosition(second);
        Draw();
        EXPECT_FALSE(IsShadedBy(first));
        EXPECT_TRUE(IsShadedBy(second));

        roof.SetPosition(faraway);
        Draw();
        // The camera moves a frame after the roof did, so the shadow must turn up although nothing
        // but the view has changed.
        camera.Owner().SetPosition({104, 60, 50});
        Draw();
        EXPECT_TRUE(IsShadedBy(faraway));

        roof.SetActive(false);
        Draw();
        EXPECT_FALSE(IsShadedBy(faraway));
    }
}

TEST_F(World, WhatCannotBeSeenCostsNothingAndTheRestSharesItsDraws) {
    const MeshPtr tile = Tile(1, kRed);
    Place({0, 1, 0}, tile);
    // A level that draws every frame afresh, so that only what is added can change the count.
    Quality::Current().SetLevel(Quality::kLevels - 2);
    Draw();
    // Counts are taken from the second frame, which leaves out work done only in the first.
    const FrameStats before = Draw();

    // None of the four can be seen: one is far to the side, one behind the camera, one has no size
    // and one turns its back.
    Place({500, 1, 0}, tile);
    Place({0, 1, 300}, tile);
    Place({0, 2, 0}, tile).SetLocalScale(0);
    Place({0, 3, 0}, tile).SetLocalRotation(Euler({180, 0, 0}));
    EXPECT_EQ(Draw().triangles, before.triangles);

    // Each tile has its own mesh and its own material, so the unchanged number of draws shows that
    // different things are drawn together.
    for (int i = 0; i < 50; ++i)
        Place({0, 1, i * 0.2f}, Tile(1, kBlue), MakeMaterial());
    const FrameStats after = Draw();
    EXPECT_GT(after.triangles, before.triangles);
    EXPECT_EQ(after.drawCalls, before.drawCalls);
}

TEST_F(World, TheWorldIsLeftOutOnlyUnderABoxThatHidesAllOfIt) {
    Object& canvas = Canvas::MakeOnScreen(root, "canvas", 0);
    Object& page = UiRect::Make(canvas, "page", Stretch());
    Image& wall = page.Add<Image>({.color = kRed});
    // Two triangles are the box alone, so the world below was skipped altogether.
    EXPECT_EQ(Draw().triangles, 2);
    EXPECT_TRUE(Shows({1, 1}, kRed));

    wall.color.a = 0.5f;
    Draw();
    EXPECT_TRUE(Shows({1, 1}, kGround.Mixed(kRed, 0.5f)));

    wall.color.a = 1;
    // Moving the page 50 units bares a strip of 10 pixels on the left, and the world must be drawn
    // again for it.
    page.SetLocalPosition({50, 0, 0});
    Draw();
    EXPECT_TRUE(Shows({1, 1}, kGround));
}

TEST_F(World, ASmallThingThrowsItsShadowOnTheGroundAndNotOnItself) {
    const Vec3 spot{-6, 8, 0};
    Place(spot, Tile(0.6f, kRed));
    Draw();
    EXPECT_TRUE(IsShadedBy(spot));
    EXPECT_TRUE(Shows(Pixel(spot), kRed));
}

// Every level has to give the right colours and a shadow, and a picture that differs from the
// level before; the first is compared with an empty one.
TEST_F(World, EveryQualityLevelShowsTheSameSceneInItsOwnWay) {
    Place({-5, 5, 0}, Tile(3, kRed)).SetLocalRotation(Euler({0, 20, 0})).isStatic = true;
    Place({0, 5, 12}, Tile(3, kBlue));
    Picture previous;
    for (int level = 0; level < Quality::kLevels; ++level) {
        SCOPED_TRACE(level);
        Quality::Current().SetLevel(level);
        Draw();
        EXPECT_TRUE(Shows(Pixel({-5, 5, 0}), kRed));
        EXPECT_TRUE(IsShadedBy({-4, 5, 0}));
        EXPECT_TRUE(picture.pixels != previous.pixels);
        previous = picture;
    }
}

TEST_F(World, TheLowestQualityReusesTheStillPictureOnlyWhileItIsTrue) {
    Quality::Current().SetLevel(0);
    const MaterialPtr paint = MakeMaterial({.color = kRed});
    const Vec3 spot{-5, 5, 0};
    Object& roof = Place(spot, Tile(3, kWhite), paint);
    roof.isStatic = true;
    Place(spot - kUp, Tile(2, kBlack));
    // The first draw after a change renders the scene anew. By the third the still picture is in
    // use, which shows as fewer triangles, so the pixels probed afterwards come from the reused
    // picture.
    const auto settle = [&] {
        const int fresh = Draw().triangles;
        Draw();
        EXPECT_LT(Draw().triangles, fresh);
    };
    settle();
    EXPECT_TRUE(Shows(Pixel(spot), kRed));

    // The material is shared with the roof, so the colour changes without any call on the roof
    // itself.
    paint->color = kBlue;
    settle();
    EXPECT_TRUE(Shows(Pixel(spot), kBlue));

    camera.Owner().SetPosition({-8, 60, 50});
    settle();
    EXPECT_TRUE(Shows(Pixel(spot), kBlue));

    roof.SetActive(false);
    settle();
    EXPECT_TRUE(Shows(Pixel(spot - kUp), kBlack));
}

TEST_F(World, TheStartingQualityLaysMovingShadowsOnAKeptStillPictureAsIfItWereDrawnAfresh) {
    Quality::Current().SetLevel(3);
    const Color grey{0.5f, 0.5f, 0.5f};
    const Vec3 roof{-5, 3, 0};
    Place(roof, Tile(6, grey)).SetLocalRotation(Euler({10, 0, 0})).isStatic = true;
    Place({-12, 8, 4}, Tile(1.5f, kBlue)).isStatic = true;
    const Vec3 sun = ShadowMap::kTowardsSun;
    // Equals the roof's centre plus the sun's direction stretched to a height of 4, so the kite's
    // shadow falls on the middle of the roof.
    const Vec3 kite = roof + Vec3{0, 4, 0} + Vec3{sun.x, 0, sun.z} * 4.f / sun.y;
    Object& flying = Place(kite, Tile(1.2f, kRed));
    const int fresh = Draw().triangles;
    const Picture drawn = picture;
    Draw();
    EXPECT_LT(Draw().triangles, fresh);
    // Channels run from 0 to 255, so a distance of up to 8 passes as the same colour.
    const auto differs = [&](const Picture::Pixel& a, const Picture::Pixel& b) {
        return glm::distance(Vec3{a.r, a.g, a.b}, Vec3{b.r, b.g, b.b}) > 8;
    };
    // Counts the differing pixels by adding up the results of the comparison. Both pictures must
    // have the same size, because the second is read without a check of its end.
    const auto unlike = std::inner_product(drawn.pixels.begin(), drawn.pixels.end(), picture.pixels.begin(),
                                           0, std::plus{}, differs);
    // One in 200 of the 225 by 400 pixels allows fewer than 450 to differ.
    EXPECT_LT(unlike, drawn.pixels.size() / 200);

    // Its shadow leaves the static roof for the ground.
    const Color shaded = PixelAt(Pixel(roof));
    flying.SetPosition({10, 8, 0});
    Draw();
    EXPECT_GT(PixelAt(Pixel(roof)).r, shaded.r * 1.15f);
    EXPECT_TRUE(IsShadedBy({10, 8, 0}));
}

TEST_F(World, ACanvasInTheWorldFacesTheCameraHoweverItsOwnerTurns) {
    const Vec3 spot{5, 4, 0};
    Object& truck = root.AddChild("truck", spot).SetLocalRotation(Euler({0, 90, 0}));
    Canvas::MakeInWorld(truck, "sign", Vec3{0}, {200, 100}, 4).Add<Image>({.color = kRed});
    Draw();
    // The edge must lie about 4 from the middle along x. Had the sign turned with the truck by 90
    // degrees, its width would run along z and this probe would miss it.
    EXPECT_TRUE(Shows(Pixel(spot + Vec3{3.6f, 0, 0}), kRed));
    EXPECT_TRUE(Shows(Pixel(spot + Vec3{4.4f, 0, 0}), kGround));
}

} // namespace
} // namespace tarnvale
