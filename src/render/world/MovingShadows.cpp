#include "render/world/MovingShadows.h"

#include "render/world/ShadowMap.h"
#include "render/world/Sunlight.h"

namespace tarnvale {

namespace {

enum Unit { kPictureUnit, kDepthUnit, kStillUnit, kWholeUnit };

/// In pixels. Smaller cells shade fewer pixels again, at the cost of more corners.
constexpr int kCell = 32;
/// A shadow reaches this far past its caster's box, in texels of the map: the map's smoothing, and the lift
/// that keeps each face out of its own shadow.
constexpr float kMarginInTexels = 3;
constexpr float kLeastMargin = 0.1f;

std::string Defines(bool isShading) {
    return std::string{kSunlightDefines} + (isShading ? "#define SHADING 1\n" : "#define SHADING 0\n");
}

/// The lowest that anything in the picture reaches.
float LowestOf(std::span<const Solid> solids) {
    float lowest = 0;
    for (const Solid& solid : solids) {
        const Bounds& box = solid.mesh->bounds;
        const Vec3 height{solid.toWorld[0].y, solid.toWorld[1].y, solid.toWorld[2].y};
        const float centre = glm::dot(height, box.Centre()) + solid.toWorld[3].y;
        lowest = std::min(lowest, centre - glm::dot(glm::abs(height), box.Size() / 2.f));
    }
    return lowest;
}

/// Whether all the points are beyond one side of the view.
bool IsOutOfView(const std::array<Vec4, 16>& clips) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            if (std::ranges::all_of(clips, [&](Vec4 clip) { return clip[axis] * side > clip.w; }))
                return true;
        }
    }
    return false;
}

} // namespace

MovingShadows::MovingShadows(FrameStats& stats)
    : stats(stats), copier("moving_shadows", Defines(false)), shader("moving_shadows", Defines(true)) {}

void MovingShadows::Draw(const Gl::Target& kept, const Gl::Target& target, std::span<const Solid> still,
                         std::span<const Solid> solids, const Mat4& toClip, Vec3 eye,
                         const ShadowMap& shadows) {
    kept.CopyDepthTo(target);
    target.Bind();
    for (const auto& [unit, texture] :
         {std::pair{kPictureUnit, &kept.texture}, {kDepthUnit, &kept.depthTexture}}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, *texture);
    }
    glActiveTexture(GL_TEXTURE0);
    // The kept depth is already in place.
    glDisable(GL_DEPTH_TEST);

    copier.Use();
    copier.Set("picture", kPictureUnit);
    AddQuad(Vec2{-1}, Vec2{1});
    batch.Flush(stats);

    pixels = kept.definition.size;
    MarkShadowed(still, solids, toClip, kLeastMargin + kMarginInTexels * shadows.TexelSize());
    shader.Use();
    shader.Set("picture", kPictureUnit);
    shader.Set("depth", kDepthUnit);
    shader.Set("fromClip", glm::inverse(toClip));
    shader.Set("eye", eye);
    shadows.ApplyBoth(shader, kStillUnit, kWholeUnit);
    // The shader gives what each pixel's colour is to be multiplied by.
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    AddMarkedCells();
    batch.Flush(stats);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void MovingShadows::MarkShadowed(std::span<const Solid> still, std::span<const Solid> solids,
                                 const Mat4& toClip, float margin) {
    cells = (pixels + kCell - 1) / kCell;
    isMarked.assign(static_cast<std::size_t>(cells.x * cells.y), false);
    const float lowest = LowestOf(still);
    const Vec3 sun = ShadowMap::kTowardsSun;
    for (const Solid& solid : solids) {
        if (!solid.castsShadow || solid.isStatic)
            continue;
        // The caster's box in the world, and where its shadow reaches the lowest static thing.
        Bounds box;
        for (int corner = 0; corner < 8; ++corner)
            box.Include(Vec3{solid.toWorld * Vec4{solid.mesh->bounds.Corner(corner), 1}});
        std::array<Vec4, 16> clips;
        for (int corner = 0; corner < 16; ++corner) {
            const int ofBox = corner % 8;
            Vec3 point =
                box.Corner(ofBox) + Vec3{(ofBox & 1) ? margin : -margin, 0, (ofBox & 4) ? margin : -margin};
            if (corner >= 8)
                point -= sun * (point.y - lowest) / sun.y;
            clips[static_cast<std::size_t>(corner)] = toClip * Vec4{point, 1};
        }
        if (IsOutOfView(clips))
            continue;
        Bounds onScreen;
        bool isBehind = false;
        for (const Vec4 clip : clips) {
            isBehind |= clip.w <= 0;
            onScreen.Include(Vec3{clip} / clip.w);
        }
        const Vec2 cellsPerClip = Vec2{pixels} / (2.f * kCell);
        const glm::ivec2 first =
            isBehind ? glm::ivec2{0} : glm::ivec2{(Vec2{onScreen.min} + 1.f) * cellsPerClip};
        const glm::ivec2 last =
            isBehind ? cells : glm::ivec2{glm::ceil((Vec2{onScreen.max} + 1.f) * cellsPerClip)};
        for (int y = std::max(first.y, 0); y < std::min(last.y, cells.y); ++y) {
            for (int x = std::max(first.x, 0); x < std::min(last.x, cells.x); ++x)
                isMarked[static_cast<std::size_t>(y * cells.x + x)] = true;
        }
    }
}

void MovingShadows::AddMarkedCells() {
    const Vec2 clipPerCell = 2.f * kCell / Vec2{pixels};
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x;) {
            if (!isMarked[static_cast<std::size_t>(y * cells.x + x)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < cells.x && isMarked[static_cast<std::size_t>(y * cells.x + x)])
                ++x;
            // Rows of cells meet exactly, so that no pixel is shaded twice.
            AddQuad(Vec2{start, y} * clipPerCell - 1.f, glm::min(Vec2{x, y + 1} * clipPerCell - 1.f, 1.f));
        }
    }
}

void MovingShadows::AddQuad(Vec2 from, Vec2 to) {
    Vertex* corner = batch.AddFan(4);
    corner[0] = {from};
    corner[1] = {{to.x, from.y}};
    corner[2] = {to};
    corner[3] = {{from.x, to.y}};
}

} // namespace tarnvale
