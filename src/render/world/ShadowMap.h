#pragma once

#include "render/QualityLevel.h"
#include "render/gl/Batch.h"
#include "render/gl/Program.h"
#include "render/world/Solid.h"

#include <optional>

namespace tarnvale {

class Viewpoint;

/// For each spot of ground in view, the height of the highest thing between it and the sun.
/// The texels keep to a grid on the ground, so shadows hold still as the camera moves, and the shadows of
/// static things are drawn again only when those change or the view leaves the map.
class ShadowMap {
public:
    static inline const Vec3 kTowardsSun = glm::normalize(Vec3{-0.54f, 0.76f, 0.36f});

    explicit ShadowMap(FrameStats& stats) : stats(stats) {}

    /// Comes before the first `Update`.
    void Resize(glm::ivec2 viewSize, int side);
    void Update(const std::vector<Solid>& solids, const Mat4& cameraToClip, const QualityLevel& quality);
    /// Has the static shadows drawn again.
    void Invalidate() { stillFingerprint.reset(); }
    /// The side of a texel, on the ground.
    float TexelSize() const;
    /// Changes when the static shadows do.
    std::size_t StillFingerprint() const { return stillFingerprint.value_or(0); }
    /// Binds the map and tells the program in use how to read it: with the shadows of moving things if
    /// this frame has them and `withMoving` asks for them.
    void Apply(const Gl::Program& reader, bool withMoving = true) const;
    /// Binds the map without and with the moving things' shadows to these texture units, and tells the
    /// program in use how to read them.
    void ApplyBoth(const Gl::Program& reader, int stillUnit, int wholeUnit) const;

private:
    struct Layer {
        explicit Layer(glm::ivec2 size);

        Gl::Texture texture;
        Gl::Framebuffer framebuffer;
    };

    struct Vertex {
        Vec3 position;

        static std::array<Gl::Attribute, 1> Layout() { return {{{3, GL_FLOAT, 0}}}; }
    };

    void Cover(const Rect& needed);
    Mat4 ToClip() const;
    void DrawCasters(const std::vector<Solid>& solids, bool areStatic, const Mat4& within);
    void AddCaster(const FacetedMesh& mesh, const Mat4& toWorld, const Viewpoint& sun);

    FrameStats& stats;
    Gl::Program program{"shadow"};
    Gl::Batch<Vertex> batch;
    glm::ivec2 size{0};
    std::optional<Layer> still;
    std::optional<Layer> whole;
    bool hasMovingShadows = false;
    /// Ground (x, z).
    Rect covered;
    std::optional<std::size_t> stillFingerprint;
};

} // namespace tarnvale
