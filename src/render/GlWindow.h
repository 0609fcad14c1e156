#pragma once

#include <glm/vec2.hpp>

#include <string>

struct SDL_Window;

namespace tarnvale {

/// A window with a current OpenGL ES 3.0 context. It starts SDL's video and stops it again.
class GlWindow {
public:
    struct Definition {
        std::string title;
        /// Made smaller, in proportion, if the display cannot hold it.
        glm::ivec2 size{540, 1080};
        /// Needs no display and shows nothing: for drawing to pictures, which may be of any size.
        bool isOffscreen = false;
    };

    /// Throws `std::runtime_error` if there is no display or no OpenGL ES 3.0.
    explicit GlWindow(const Definition& definition);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// In pixels.
    glm::ivec2 Size() const;
    /// Shows what has been drawn, waiting for the display's refresh where it has one.
    void Present();
    SDL_Window* Handle() const { return window; }

private:
    [[noreturn]] void Fail(const std::string& what);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace tarnvale
