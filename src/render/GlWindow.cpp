/*
 * Opens an SDL window with an OpenGL ES 3.0 context and closes both again. The order matters: the
 * driver is chosen before video starts, and the context's attributes are set before the window is
 * made.
 */
#include "render/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace tarnvale {

namespace {

constexpr float kLargestShareOfDisplay = 0.92f;
constexpr int kSmallestSide = 200;

glm::ivec2 FittedToDisplay(glm::ivec2 size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (size.x <= room.w && size.y <= room.h))
        return size;
    // A window of 540 by 1080 in a room of 1920 by 1000 is limited by its height, 0.926, and comes
    // to about 460 by 920.
    const glm::vec2 fit = glm::vec2{room.w, room.h} / glm::vec2{size};
    return glm::vec2{size} * std::min(fit.x, fit.y) * kLargestShareOfDisplay;
}

/// With no display SDL falls back on drivers that show nothing, unless one was asked for by name.
bool FellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

} // namespace

GlWindow::GlWindow(const Definition& definition) {
    if (definition.isOffscreen) {
        // The override priority beats a driver named in the environment. As the hint is then set,
        // FellBackOnBlindDriver does not reject this driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps SDL from turning an interrupt signal into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(std::string{"no display: "} + SDL_GetError());
    if (FellBackOnBlindDriver())
        Fail("no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = definition.isOffscreen ? definition.size : FittedToDisplay(definition.size);
    window = SDL_CreateWindow(definition.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window)
        Fail(std::string{"cannot open a window: "} + SDL_GetError());
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    context = SDL_GL_CreateContext(window);
    if (!context)
        Fail(std::string{"OpenGL ES 3.0 is not available: "} + SDL_GetError());
    SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() {
    Close();
}

glm::ivec2 GlWindow::Size() const {
    glm::ivec2 size;
    // The drawable's size is in pixels, which can differ from the window's size in screen units.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(window);
}

void GlWindow::Fail(const std::string& what) {
    // The destructor does not run when the constructor throws, so what exists so far is released
    // here.
    Close();
    throw std::runtime_error(what);
}

void GlWindow::Close() {
    // The tests let this run after a failure at an early step. The context goes before its window.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace tarnvale
