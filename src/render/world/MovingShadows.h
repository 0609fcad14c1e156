#pragma once

#include "render/FrameStats.h"
#include "render/gl/Program.h"
#include "render/gl/Target.h"

namespace tarnvale {

class ShadowMap;

/// Lays the shadows of moving things on a kept picture of the static ones, in one draw however many static
/// things there are. The picture's alpha holds each pixel's share of sun, shadows aside, over `MOST_SUN`.
class MovingShadows {
public:
    explicit MovingShadows(FrameStats& stats);

    /// Into `target`, which is of the same definition as `kept` and stays bound, with the kept depth.
    /// `toClip` and `eye` are the camera's.
    void Draw(const Gl::Target& kept, const Gl::Target& target, const Mat4& toClip, Vec3 eye,
              const ShadowMap& shadows);

private:
    FrameStats& stats;
    Gl::Program program;
};

} // namespace tarnvale
