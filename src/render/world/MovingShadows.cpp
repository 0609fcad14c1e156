#include "render/world/MovingShadows.h"

#include "render/world/ShadowMap.h"
#include "render/world/Sunlight.h"

namespace tarnvale {

namespace {

enum Unit { kPictureUnit, kDepthUnit, kStillUnit, kWholeUnit };

} // namespace

MovingShadows::MovingShadows(FrameStats& stats)
    : stats(stats), program("moving_shadows", std::string{kSunlightDefines}) {}

void MovingShadows::Draw(const Gl::Target& kept, const Gl::Target& target, const Mat4& toClip, Vec3 eye,
                         const ShadowMap& shadows) {
    kept.CopyDepthTo(target);
    target.Bind();
    program.Use();
    for (const auto& [unit, texture] :
         {std::pair{kPictureUnit, &kept.texture}, {kDepthUnit, &kept.depthTexture}}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, *texture);
    }
    glActiveTexture(GL_TEXTURE0);
    program.Set("picture", kPictureUnit);
    program.Set("depth", kDepthUnit);
    program.Set("fromClip", glm::inverse(toClip));
    program.Set("eye", eye);
    shadows.ApplyBoth(program, kStillUnit, kWholeUnit);

    // The kept depth is already in place.
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
    ++stats.drawCalls;
    ++stats.triangles;
}

} // namespace tarnvale
