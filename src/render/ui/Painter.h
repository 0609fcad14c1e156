#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "render/gl/Batch.h"
#include "render/gl/Program.h"
#include "render/ui/Font.h"
#include "render/ui/Sprites.h"

#include <array>

namespace tarnvale {

/// Paints flat things (boxes, sprites and texts) one over the other, in a few draws.
class Painter {
public:
    /// The plane that something is painted on.
    struct Sheet {
        /// From the sheet's own units to the screen's pixels.
        glm::mat3x2 toPixels{1};
        /// In pixels. Nothing shows outside it.
        Rect clip;
        float opacity = 1;
        /// From -1 to 1, for when the depth test is on.
        float depth = 0;

        Vec2 ToPixels(Vec2 point) const { return toPixels * Vec3{point, 1}; }
        float PixelsPerUnit() const;
    };

    explicit Painter(FrameStats& stats);

    /// `shine` is where a band of light lies across the image: at 0 and 1 it is just off it.
    void Paint(const Sheet& sheet, const Rect& area, const ImageSettings& image, float shine = 0);
    void Paint(const Sheet& sheet, const Rect& area, const TextSettings& text);
    /// Draws all that has been painted since the last time.
    void Flush();

private:
    /// How a patch uses the atlas, as the shader numbers it.
    enum class Ink { Plain, Sprite, Silhouette };

    /// A rectangle of the sheet, and how the shader fills it.
    struct Patch {
        Rect area;
        Rect texels{};
        Ink ink = Ink::Plain;
        /// The colour runs from one to the other as `dot(ramp, (x, y, 1))` runs from 0 to 1.
        Color from = kWhite;
        Color to = from;
        Vec3 ramp{0};
        /// The shape is all within `radius` of a rectangle of twice `core`, or of a glyph's edge.
        Vec2 core{0};
        float radius = 0;
        float fieldDepth = 0;
        float rim = 0;
        Color rimColor = kClear;
    };

    /// Half planes: a point stays if `dot(cut, (x, y, 1))` is not negative for each of them.
    using Cuts = std::vector<Vec3>;

    struct Vertex {
        Vec3 position;
        Vec4 texelAndOffset;
        glm::u8vec4 color;
        glm::u8vec4 rimColor;
        Vec4 shape;
        Vec2 fieldAndInk;

        static std::array<Gl::Attribute, 6> Layout();
    };

    static Patch BoxPatch(const Sheet& sheet, Rect area, const ImageSettings& image);
    std::vector<Patch> SpritePatches(const Sheet& sheet, const Rect& area, const ImageSettings& image);
    void AddShine(const Sheet& sheet, Patch patch, Cuts cuts, const Rect& area, float position);
    void Add(const Sheet& sheet, const Patch& patch, const Cuts& cuts = {});
    void ChooseProgram(const Sheet& sheet, const Patch& patch);

    FrameStats& stats;
    Gl::Program anyProgram{"flat", "#define READS_ATLAS 1"};
    /// For boxes alone, which it fills in about half the time.
    Gl::Program boxProgram{"flat", "#define READS_ATLAS 0"};
    const Gl::Program* program = &anyProgram;
    Gl::Batch<Vertex> batch;
    Atlas atlas{[this] { Flush(); }};
    Sprites sprites{atlas};
    Font font;
};

} // namespace tarnvale
