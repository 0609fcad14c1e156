/*
 * Draws a frame in three stages: the world into an offscreen target, that target onto the
 * destination framebuffer, and the canvases over it at the screen's own size. The ways to draw to
 * a window, a picture or a PNG all end in one routine that takes the destination framebuffer, 0
 * being the window. The offscreen targets live on between frames and are rebuilt when the screen's
 * size or the quality level asks for others.
 */
#include "render/Renderer.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "render/QualityLevel.h"
#include "render/gl/Target.h"
#include "render/ui/CanvasPass.h"
#include "render/ui/Painter.h"
#include "render/world/WorldPass.h"

#include <optional>

namespace tarnvale {

namespace {

constexpr Color kBackdrop = Color::Hex(0x1F2A44);

glm::ivec2 ScreenPixels(float scale = 1) {
    // At least one pixel each way, so that a target can be made even for a screen of no size.
    // Fractions are cut off: 1366 pixels at a scale of 0.7 give 956.
    return glm::max(glm::ivec2{Screen::Current().size * scale}, 1);
}

const QualityLevel& CurrentQuality() {
    return kQualityLevels[Quality::Current().Level()];
}

} // namespace

struct Renderer::Parts {
    void PrepareWorld();
    void DrawWorld(const Camera& camera, GLuint framebuffer);

    // The painter and the world pass are built from this, so it has to be declared, and thereby
    // constructed, before them.
    FrameStats stats;
    Painter painter{stats};
    WorldPass world{stats, painter};
    std::optional<Gl::Target> scene;
    std::optional<Gl::Target> resolved;
    std::optional<Gl::Target> picture;
};

void Renderer::Parts::PrepareWorld() {
    const QualityLevel& quality = CurrentQuality();
    world.Prepare(quality, Fitted(scene, {.size = ScreenPixels(quality.renderScale),
                                          .hasDepth = true,
                                          .samples = quality.samples}));
}

void Renderer::Parts::DrawWorld(const Camera& camera, GLuint framebuffer) {
    PrepareWorld();
    world.Draw(camera, CurrentQuality(), *scene);
    // OpenGL ES cannot stretch a multisampled framebuffer while copying it, so the samples are
    // first resolved at the same size. On a 1280 by 720 screen at a scale of 1.5, that is 1920 by
    // 1080 onto `resolved`, and only then down to the screen.
    if (const Gl::Target::Definition& drawn = scene->definition; drawn.samples > 0) {
        scene->CopyTo(Fitted(resolved, {.size = drawn.size}).framebuffer, drawn.size);
        resolved->CopyTo(framebuffer, ScreenPixels());
    } else {
        scene->CopyTo(framebuffer, ScreenPixels());
    }
    // A software renderer then does the copying while the interface is being laid out.
    glFlush();
}

Renderer::Renderer() : parts(std::make_unique<Parts>()) {}

Renderer::~Renderer() = default;

FrameStats Renderer::DrawToWindow() {
    return Draw(0);
}

FrameStats Renderer::DrawToPicture(Picture& picture) {
    // Needs no depth and no samples of its own: the world brings both in `scene`, and a plain
    // target can be read back directly.
    const Gl::Target& target = Fitted(parts->picture, {.size = ScreenPixels()});
    const FrameStats stats = Draw(target.framebuffer);
    picture = target.Read();
    return stats;
}

FrameStats Renderer::DrawToPng(const std::filesystem::path& file) {
    Picture picture;
    const FrameStats stats = DrawToPicture(picture);
    picture.SavePng(file);
    return stats;
}

FrameStats Renderer::Draw(unsigned framebuffer) {
    parts->stats = {};
    // Gathered before the world is drawn, because only then is it known whether a canvas covers
    // it.
    const CanvasPass canvases;
    if (const Camera* camera = Camera::Main(); camera && !canvases.HidesWorld()) {
        parts->DrawWorld(*camera, framebuffer);
    } else {
        // Done behind the loading overlay, this adds nothing to the wait for the game.
        if (canvases.HidesWorld())
            parts->PrepareWorld();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Both branches leave `framebuffer` bound for drawing, but the viewport may still be that of a
    // scene of another size.
    const glm::ivec2 size = ScreenPixels();
    glViewport(0, 0, size.x, size.y);
    canvases.Draw(parts->painter);
    return parts->stats;
}

} // namespace tarnvale
