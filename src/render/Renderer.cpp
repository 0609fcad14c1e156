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
    return glm::max(glm::ivec2{Screen::Current().size * scale}, 1);
}

} // namespace

struct Renderer::Parts {
    FrameStats stats;
    Painter painter{stats};
    WorldPass world{stats, painter};
    std::optional<Gl::Target> scene;
    std::optional<Gl::Target> resolved;
    std::optional<Gl::Target> picture;
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {}

Renderer::~Renderer() = default;

FrameStats Renderer::DrawToWindow() {
    return Draw(0);
}

FrameStats Renderer::DrawToPicture(Picture& picture) {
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
    const glm::ivec2 size = ScreenPixels();
    const CanvasPass canvases;
    if (const Camera* camera = Camera::Main(); camera && !canvases.HidesWorld()) {
        const QualityLevel& quality = kQualityLevels[Quality::Current().Level()];
        const glm::ivec2 sceneSize = ScreenPixels(quality.renderScale);
        const Gl::Target* scene =
            &Fitted(parts->scene, {.size = sceneSize, .hasDepth = true, .samples = quality.samples});
        parts->world.Draw(*camera, quality, *scene);
        if (quality.samples > 0) {
            const Gl::Target& resolved = Fitted(parts->resolved, {.size = sceneSize});
            scene->CopyTo(resolved.framebuffer, sceneSize);
            scene = &resolved;
        }
        scene->CopyTo(framebuffer, size);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(0, 0, size.x, size.y);
    canvases.Draw(parts->painter);
    return parts->stats;
}

} // namespace tarnvale
