#pragma once

#include "render/FrameStats.h"
#include "render/gl/Batch.h"
#include "render/gl/Program.h"
#include "render/gl/Target.h"
#include "render/world/Solid.h"

#include <span>

namespace tarnvale {

class ShadowMap;

/// Lays the shadows of moving things on a kept picture of the static ones, in a few draws however many static
/// things there are. The picture's alpha holds each pixel's share of sun, shadows aside, over `MOST_SUN`.
/// Only the patches of the window where a moving thing's shadow may fall are shaded again.
class MovingShadows {
public:
    explicit MovingShadows(FrameStats& stats);

    /// Into `target`, which is of the same definition as `kept` and stays bound, with the kept depth.
    /// `kept` shows `still`, and the moving things are among `solids`. `toClip` and `eye` are the camera's.
    void Draw(const Gl::Target& kept, const Gl::Target& target, std::span<const Solid> still,
              std::span<const Solid> solids, const Mat4& toClip, Vec3 eye, const ShadowMap& shadows);

private:
    struct Vertex {
        Vec2 position;

        static std::array<Gl::Attribute, 1> Layout() { return {{{2, GL_FLOAT, 0}}}; }
    };

    /// Marks the cells of the window that a moving thing's shadow may reach.
    void MarkShadowed(std::span<const Solid> still, std::span<const Solid> solids, const Mat4& toClip,
                      float margin);
    void AddMarkedCells();
    void AddQuad(Vec2 from, Vec2 to);

    FrameStats& stats;
    Gl::Program copier;
    Gl::Program shader;
    Gl::Batch<Vertex> batch;
    glm::ivec2 pixels{0};
    glm::ivec2 cells{0};
    std::vector<bool> isMarked;
};

} // namespace tarnvale
