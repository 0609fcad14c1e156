#include "render/world/ShadowMap.h"

#include "render/world/Viewpoint.h"

#include <cmath>

namespace tarnvale {

namespace {

constexpr float kLowest = -20;
constexpr float kHighest = 80;
/// Things higher than this may go unshaded at the edge of the view.
constexpr float kHighestShaded = 10;
constexpr float kFurthestShaded = 500;
/// The map is this much larger than the view, so that it lasts for a stretch of panning.
constexpr float kSlack = 1.12f;
constexpr float kSizesPerOctave = 6;
constexpr float kLargestWaste = 1.45f;
/// In texels. A face smaller than the first throws no shadow. A thing less than the second from corner to
/// corner has no shape to speak of in the map, and throws the shadow of a blob.
constexpr float kSpeck = 0.25f;
constexpr float kLargestBlob = 16;

/// A box round the origin that takes a little less room than a cube of side 1. It is inside out, so the sun
/// sees only its far walls and it does not shade the thing that it stands in for.
const FacetedMesh& Blob() {
    static const FacetedMesh blob = [] {
        const Bounds box{{-0.42f, -0.5f, -0.42f}, {0.42f, 0.45f, 0.42f}};
        Mesh mesh;
        for (int corner = 0; corner < 8; ++corner)
            mesh.vertices.emplace_back().position = box.Corner(corner);
        mesh.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
        return FacetedMesh{mesh};
    }();
    return blob;
}

Mat4 FromBlobTo(const Bounds& bounds) {
    constexpr float kThinnest = 0.01f;
    const Vec3 size = glm::max(bounds.Size(), kThinnest);
    return {Vec4{size.x, 0, 0, 0}, Vec4{0, size.y, 0, 0}, Vec4{0, 0, size.z, 0}, Vec4{bounds.Centre(), 1}};
}

/// Where on the ground a point's shadow falls.
Vec2 ShadowOf(Vec3 point) {
    const Vec3 onGround = point - ShadowMap::kTowardsSun * point.y / ShadowMap::kTowardsSun.y;
    return {onGround.x, onGround.z};
}

Rect GroundInView(const Mat4& cameraToClip) {
    const Mat4 toWorld = glm::inverse(cameraToClip);
    Bounds ground;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const auto atDepth = [&](float depth) {
            const Vec4 point = toWorld * Vec4{corner, depth, 1};
            return Vec3{point} / point.w;
        };
        const Ray ray{atDepth(-1), glm::normalize(atDepth(0) - atDepth(-1))};
        for (const float height : {0.f, kHighestShaded}) {
            const float distance = (ray.origin.y - height) / std::max(-ray.direction.y, 1e-3f);
            ground.Include({ShadowOf(ray.At(std::clamp(distance, 0.f, kFurthestShaded))), 0});
        }
    }
    return {ground.min, ground.max};
}

/// The clip space that holds whatever throws its shadow on ground in view, or just outside it.
Mat4 ShadowsInView(const Mat4& cameraToClip) {
    Mat4 flatten{1};
    flatten[1] = {ShadowOf(kUp).x, 0, ShadowOf(kUp).y, 0};
    Mat4 widen{1};
    widen[3].w = kSlack;
    return widen * cameraToClip * flatten;
}

/// Changes when a static caster comes, goes or moves, but not when they change order.
std::size_t FingerprintOfStill(const std::vector<Solid>& solids) {
    std::size_t sum = 0;
    for (const Solid& solid : solids) {
        if (solid.isStatic && solid.castsShadow)
            sum += solid.ShapeFingerprint();
    }
    return sum;
}

} // namespace

ShadowMap::Layer::Layer(glm::ivec2 size) {
    Gl::Allocate(texture, GL_DEPTH_COMPONENT16, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void ShadowMap::Update(const std::vector<Solid>& solids, const Mat4& cameraToClip,
                       const QualityLevel& quality) {
    Cover(GroundInView(cameraToClip));
    glViewport(0, 0, size.x, size.y);

    if (const std::size_t fingerprint = FingerprintOfStill(solids); fingerprint != stillFingerprint) {
        stillFingerprint = fingerprint;
        glBindFramebuffer(GL_FRAMEBUFFER, still->framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(solids, true, ToClip());
    }
    hasMovingShadows = quality.movingThingsCastShadows;
    if (hasMovingShadows) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, whole->framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        DrawCasters(solids, false, ShadowsInView(cameraToClip));
    }
}

void ShadowMap::Apply(const Gl::Program& reader, bool withMoving) const {
    glBindTexture(GL_TEXTURE_2D, (hasMovingShadows && withMoving ? whole : still)->texture);
    reader.Set("toShadowClip", ToClip());
    reader.Set("towardsSun", kTowardsSun);
    reader.Set("shadowTexel", 1.f / Vec2{size});
    reader.Set("shadowGrain", TexelSize());
}

void ShadowMap::ApplyBoth(const Gl::Program& reader, int stillUnit, int wholeUnit) const {
    for (const auto& [unit, layer] : {std::pair{stillUnit, &still}, {wholeUnit, &whole}}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, (*layer)->texture);
    }
    glActiveTexture(GL_TEXTURE0);
    reader.Set("stillShadows", stillUnit);
    reader.Set("wholeShadows", wholeUnit);
    reader.Set("toShadowClip", ToClip());
    reader.Set("shadowGrain", TexelSize());
}

void ShadowMap::Resize(glm::ivec2 viewSize, int side) {
    // The ground in view is a little deeper and wider than the window's shape, whichever way that stands.
    const float stretch =
        std::pow(std::clamp(static_cast<float>(viewSize.x) / viewSize.y, 0.25f, 4.f), 0.35f);
    const glm::ivec2 wanted = Vec2{stretch, 1 / stretch} * static_cast<float>(side);
    if (wanted == size)
        return;
    size = wanted;
    still.emplace(size);
    whole.emplace(size);
    covered = {};
}

void ShadowMap::Cover(const Rect& needed) {
    if (covered.Contains(needed.min) && covered.Contains(needed.max) &&
        glm::all(glm::lessThan(covered.Size(), needed.Size() * kLargestWaste)))
        return;
    const Vec2 steps = glm::ceil(glm::log2(glm::max(needed.Size(), 1.f) * kSlack) * kSizesPerOctave);
    const Vec2 extent = glm::exp2(steps / kSizesPerOctave);
    const Vec2 texel = extent / Vec2{size};
    const Vec2 corner = glm::round((needed.Centre() - extent / 2.f) / texel) * texel;
    covered = {corner, corner + extent};
    Invalidate();
}

Mat4 ShadowMap::ToClip() const {
    const Vec3 scale = 2.f / Vec3{covered.Size(), kLowest - kHighest};
    const Vec3 middle{covered.Centre(), (kLowest + kHighest) / 2};
    return {Vec4{scale.x, 0, 0, 0}, Vec4{Vec3{ShadowOf(kUp), 1} * scale, 0}, Vec4{0, scale.y, 0, 0},
            Vec4{-middle * scale, 1}};
}

float ShadowMap::TexelSize() const {
    const Vec2 texel = covered.Size() / Vec2{size};
    return std::max(texel.x, texel.y);
}

void ShadowMap::DrawCasters(const std::vector<Solid>& solids, bool areStatic, const Mat4& within) {
    const float texel = TexelSize();
    const Viewpoint sun{within, {kTowardsSun, 0}, kSpeck * texel * texel};
    program.Use();
    program.Set("toClip", ToClip());
    for (const Solid& solid : solids) {
        const Bounds& bounds = solid.mesh->bounds;
        if (!solid.castsShadow || solid.isStatic != areStatic || !sun.MaySee(bounds, solid.toWorld))
            continue;
        if (glm::length(glm::mat3{solid.toWorld} * bounds.Size()) < kLargestBlob * texel)
            AddCaster(Blob(), solid.toWorld * FromBlobTo(bounds), sun);
        else
            AddCaster(*solid.mesh, solid.toWorld, sun);
    }
    batch.Flush(stats);
}

void ShadowMap::AddCaster(const FacetedMesh& mesh, const Mat4& toWorld, const Viewpoint& sun) {
    sun.ForEachFace(mesh, toWorld, [&](const FacetedMesh::Face& face) {
        Vertex* out = batch.Add(face.vertexCount, {&mesh.corners[face.firstCorner], face.cornerCount});
        for (const FacetedMesh::Vertex& in : std::span{&mesh.vertices[face.firstVertex], face.vertexCount})
            *out++ = {toWorld * Vec4{in.position, 1}};
        batch.FlushIfLarge(stats);
    });
}

} // namespace tarnvale
