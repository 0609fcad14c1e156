/*
 * Turns boxes, sprites and texts into coloured polygons and batches them in the order in which
 * they are painted. Both `Paint` functions describe their work as patches, and `Add` cuts each
 * patch to its fill and to the sheet's clip before it writes vertices. A batch is drawn with one
 * program, so `ChooseProgram` flushes before it changes to another. Lengths stay in the sheet's
 * units until `Add` scales them to pixels and premultiplies the colours.
 */
#include "render/ui/Painter.h"

#include "engine/input/Screen.h"
#include "render/ui/TextLayout.h"

#include <cmath>

namespace tarnvale {

namespace {

using Fill = ImageSettings::FillMethod;

/// In ems.
constexpr float kBoldGrowth = 0.018f;
// Leaves room within the field's reach of 0.25 for bold growth and a soft edge: 0.2 + 0.018 is
// 0.218.
constexpr float kWidestOutline = 0.2f;
/// How far an outline is drawn out below its text, against its width.
constexpr float kDrop = 0.65f;

/// In square pixels. A smaller box is not worth a draw of its own.
constexpr float kLargeBox = 20'000;

constexpr Vec2 kShineDirection{0.92f, -0.39f};
constexpr float kShineHalfWidth = 0.16f;
constexpr Color kShine = kWhite.WithAlpha(0.6f);

/// A rectangle, less what straight cuts have taken off it.
struct Polygon {
    explicit Polygon(const Rect& r) : points{r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}} {}

    // Keeps the part where the half plane is not negative, by walking the edges and adding a point
    // wherever one crosses the line. An edge from 3 to -1 is cut three quarters of the way along.
    // Nothing is left if every corner is outside.
    void Cut(Vec3 halfPlane) {
        const auto side = [&](Vec2 point) { return glm::dot(halfPlane, Vec3{point, 1}); };
        if (std::all_of(points, points + count, [&](Vec2 point) { return side(point) >= 0; }))
            return;
        const Polygon whole = *this;
        count = 0;
        for (int i = 0; i < whole.count && count + 2 <= kMostPoints; ++i) {
            const Vec2 a = whole.points[i];
            const Vec2 b = whole.points[(i + 1) % whole.count];
            if (side(a) >= 0)
                points[count++] = a;
            if ((side(a) >= 0) != (side(b) >= 0))
                points[count++] = glm::mix(a, b, side(a) / (side(a) - side(b)));
        }
    }

    // A cut adds at most one corner to a convex shape, so two from a fill, two from the shine and
    // four from the clip make 12. `Cut` wants two free places before each edge.
    static constexpr int kMostPoints = 14;
    Vec2 points[kMostPoints];
    int count = 4;
};

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

// The result is 0 on the line through `through` and rises along `towards` by that vector's length
// for each unit, so a vector of length 1 / w makes a ramp that reaches 1 at distance w.
Vec3 HalfPlane(Vec2 through, Vec2 towards) {
    return {towards, -glm::dot(through, towards)};
}

/// The convex pieces of an image that its fill amount leaves.
std::vector<std::vector<Vec3>> FilledPieces(const Rect& area, const ImageSettings& image) {
    if (image.fillAmount >= 1)
        return {{}};
    if (image.fillMethod != Fill::Radial) {
        const Vec2 back = image.fillMethod == Fill::Horizontal ? Vec2{-1, 0} : Vec2{0, -1};
        return {{HalfPlane(area.min + area.Size() * image.fillAmount, back)}};
    }
    // The hand turns clockwise from the top. Up to half a turn, the filled sector is where both
    // half planes overlap; beyond that it is not convex, so the right half is one piece and the
    // rest another. At 0.75 the second piece is the lower left quarter.
    const float angle = 2 * kPi * image.fillAmount;
    const Vec3 right = HalfPlane(area.Centre(), {1, 0});
    const Vec3 behindHand = HalfPlane(area.Centre(), {-std::cos(angle), std::sin(angle)});
    if (angle <= kPi)
        return {{right, behindHand}};
    return {{right}, {-right, behindHand}};
}

TextLayout::Style StyleOf(const TextSettings& text) {
    using enum TextSettings::Align;
    return {.size = text.size,
            .wraps = text.wraps,
            .alignment = {text.align == Left    ? 0
                          : text.align == Right ? 1
                                                : 0.5f,
                          text.wraps && text.align == Left ? 1 : 0.5f}};
}

} // namespace

float Painter::Sheet::PixelsPerUnit() const {
    return std::max(glm::length(toPixels[0]), glm::length(toPixels[1]));
}

std::array<Gl::Attribute, 6> Painter::Vertex::Layout() {
    return {{{3, GL_FLOAT, offsetof(Vertex, position)},
             {4, GL_FLOAT, offsetof(Vertex, texelAndOffset)},
             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, rimColor)},
             {4, GL_FLOAT, offsetof(Vertex, shape)},
             {2, GL_FLOAT, offsetof(Vertex, fieldAndInk)}}};
}

Painter::Painter(FrameStats& stats) : stats(stats) {}

void Painter::Paint(const Sheet& sheet, const Rect& area, const ImageSettings& image, float shine) {
    const bool hasRim = image.outline > 0 && image.outlineColor.a > 0;
    // A clear box can still show its rim. An area of no size is turned away because gradients and
    // texels are found by dividing by it.
    if ((image.color.a <= 0 && !hasRim) || image.fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0)
        return;
    const auto patches =
        image.sprite.empty() ? std::vector{BoxPatch(sheet, area, image)} : SpritePatches(sheet, area, image);
    for (const Cuts& cuts : FilledPieces(area, image)) {
        for (const Patch& patch : patches) {
            Add(sheet, patch, cuts);
            if (shine > 0 && shine < 1)
                AddShine(sheet, patch, cuts, area, shine);
        }
    }
}

void Painter::Paint(const Sheet& sheet, const Rect& area, const TextSettings& text) {
    if (text.color.a <= 0 || text.size <= 0)
        return;
    const TextLayout layout{font, text.text, area, StyleOf(text)};
    const float em = layout.size;
    const float pixelInEms = 1 / (em * sheet.PixelsPerUnit());

    const auto addLetters = [&](float growth, float drop, const auto& colorOf) {
        for (const TextLayout::Letter& letter : layout.letters) {
            const Rect ink = font.Measure(letter.code).ink;
            if (ink.Size().x <= 0 || ink.Size().y <= 0)
                continue;
            const float grown = growth + (letter.isBold ? kBoldGrowth : 0);
            const Rect field = Grown(ink, Font::kFieldReach);
            // One pixel more than the growth leaves room for a soft edge, but no more than the
            // field holds.
            const Rect shown = Grown(ink, std::min(grown + pixelInEms, Font::kFieldReach));
            const Rect texels = atlas.Find(letter.code, [&] { return font.DistanceField(letter.code); });
            const auto texelAt = [&](Vec2 p) {
                return texels.min + texels.Size() * (p - field.min) / field.Size();
            };
            const Vec2 pen = letter.at - Vec2{0, drop * em};
            // Bold and outline are only a larger radius on the same field, whose alpha spans twice
            // its reach: 10 units for an em of 20.
            Add(sheet, {.area = {pen + shown.min * em, pen + shown.max * em},
                        .texels = {texelAt(shown.min), texelAt(shown.max)},
                        .from = colorOf(letter.color.value_or(text.color.WithAlpha(1))),
                        .radius = grown * em,
                        .fieldDepth = 2 * Font::kFieldReach * em});
        }
    };
    // All the outlines go first, so that none covers the letter before it.
    if (text.outline > 0 && text.outlineColor.a > 0) {
        const float width = std::min(text.outline, kWidestOutline);
        // The layers add up, so a fading outline has to fade faster than its letters.
        const auto outline = [&](Color fill) {
            // Squared below, and `Add` applies the sheet's opacity a second time: at half opacity
            // the outline is down to a quarter while the letters are at a half.
            const float shown = fill.a * text.color.a;
            return text.outlineColor.WithAlpha(text.outlineColor.a * shown * shown * sheet.opacity);
        };
        addLetters(width, width * kDrop, outline);
        addLetters(width, 0, outline);
    }
    addLetters(0, 0, [&](Color fill) { return fill.WithAlpha(fill.a * text.color.a); });
}

void Painter::Flush() {
    program->Use();
    program->Set("screenSize", Screen::Current().size);
    atlas.Bind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.Flush(stats);
    glDisable(GL_BLEND);
}

Painter::Patch Painter::BoxPatch(const Sheet& sheet, Rect area, const ImageSettings& image) {
    const float radius = std::min({image.cornerRadius, area.Size().x / 2, area.Size().y / 2});
    // A bar keeps its rounded end as it fills.
    if (image.fillAmount < 1 && image.fillMethod != Fill::Radial) {
        const int axis = image.fillMethod == Fill::Horizontal ? 0 : 1;
        // At least two radii long, so that both ends stay round; the cut from `FilledPieces` takes
        // off the excess. A bar of 200 with radius 10, filled to 0.05, is built 20 long and cut at
        // 10.
        area.max[axis] = area.min[axis] + std::max(area.Size()[axis] * image.fillAmount, 2 * radius);
    }
    // Half a pixel more on each side for the soft edge. The middle stays put, so `core` still fits
    // the offsets that `Add` measures from it.
    const Rect covered = Grown(area, 0.5f / sheet.PixelsPerUnit());
    return {.area = covered,
            .from = image.color.Darker(image.gradient),
            .to = image.color.Lighter(image.gradient),
            .ramp = HalfPlane(area.min, {0, 1 / area.Size().y}),
            .core = area.Size() / 2.f - radius,
            .radius = radius,
            .rim = image.outline,
            .rimColor = image.outlineColor};
}

std::vector<Painter::Patch> Painter::SpritePatches(const Sheet& sheet, const Rect& area,
                                                   const ImageSettings& image) {
    const Vec2 natural = sprites.Size(image.sprite);
    const Vec2 fit = area.Size() / natural;
    const Vec2 size = natural * std::min(fit.x, fit.y);
    const Rect texels = sprites.Find(image.sprite, size.x * sheet.PixelsPerUnit());
    const auto patch = [&](const Rect& part, const Rect& partTexels) {
        return Patch{
            .area = part, .texels = partTexels, .ink = Ink::Sprite, .from = image.color, .core = area.Size()};
    };
    if (image.sliceBorder <= 0)
        return {patch({area.Centre() - size / 2.f, area.Centre() + size / 2.f}, texels)};

    // The border keeps the scale at which the whole picture would fit.
    const Vec2 border = glm::min(Vec2{image.sliceBorder}, size * 0.49f);
    const auto slice = [](const Rect& whole, Vec2 inset, int column, int row) {
        const std::array stops{whole.min, whole.min + inset, whole.max - inset, whole.max};
        return Rect{{stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}};
    };
    std::vector<Patch> patches;
    // Corners keep their size while edges and middle stretch. The texels are inset by the same
    // share of the picture as the border is of `size`.
    for (int i = 0; i < 9; ++i)
        patches.push_back(patch(slice(area, border, i % 3, i / 3),
                                slice(texels, texels.Size() * border / size, i % 3, i / 3)));
    return patches;
}

// Draws the band as two halves that each fade from the middle line outwards. `patch` and `cuts`
// are copies, so changing them leaves the caller's own alone.
void Painter::AddShine(const Sheet& sheet, Patch patch, Cuts cuts, const Rect& area, float position) {
    // The area's length along the direction, about 131 for 100 by 100. At 0 and 1 the band's
    // middle lies half of this plus `halfWidth` from the centre, just clear of the area.
    const float span = glm::dot(area.Size(), glm::abs(kShineDirection));
    const float halfWidth = span * kShineHalfWidth;
    const Vec2 middle = area.Centre() + kShineDirection * (position - 0.5f) * (span + 2 * halfWidth);
    if (patch.ink == Ink::Sprite)
        patch.ink = Ink::Silhouette;
    patch.from = kShine.WithAlpha(kShine.a * patch.from.a);
    patch.to = kClear;
    patch.rim = 0;
    for (const float side : {-1.f, 1.f}) {
        patch.ramp = HalfPlane(middle, kShineDirection * side / halfWidth);
        cuts.insert(cuts.end(), {patch.ramp, Vec3{0, 0, 1} - patch.ramp});
        Add(sheet, patch, cuts);
        cuts.resize(cuts.size() - 2);
    }
}

void Painter::ChooseProgram(const Sheet& sheet, const Patch& patch) {
    const bool isBox = patch.ink == Ink::Plain && patch.fieldDepth == 0;
    const Vec2 pixels = patch.area.Size() * sheet.PixelsPerUnit();
    // Text and sprites need the program that reads the atlas. A small box goes with whichever is
    // current, which spares a flush; 200 by 100 pixels still counts as small.
    const Gl::Program* wanted = !isBox                            ? &anyProgram
                                : pixels.x * pixels.y > kLargeBox ? &boxProgram
                                                                  : program;
    if (wanted != program) {
        Flush();
        program = wanted;
    }
}

void Painter::Add(const Sheet& sheet, const Patch& patch, const Cuts& cuts) {
    Polygon polygon{patch.area};
    for (const Vec3 cut : cuts)
        polygon.Cut(cut);
    for (int axis = 0; axis < 2; ++axis) {
        // A row of the matrix, dotted with (x, y, 1), is a pixel coordinate, so the clip can cut
        // in the sheet's units even when the sheet is turned.
        const Vec3 pixel = glm::transpose(sheet.toPixels)[axis];
        polygon.Cut(pixel - Vec3{0, 0, sheet.clip.min[axis]});
        polygon.Cut(Vec3{0, 0, sheet.clip.max[axis]} - pixel);
    }
    if (polygon.count < 3)
        return;
    ChooseProgram(sheet, patch);

    const float scale = sheet.PixelsPerUnit();
    const auto premultiplied = [&](Color color) {
        // Alpha 0.5 at opacity 0.5, for instance, multiplies each channel by 0.25.
        const float alpha = color.a * sheet.opacity;
        return Gl::Packed(color.WithAlpha(1) * Color{alpha, alpha, alpha, alpha});
    };
    Vertex* vertex = batch.AddFan(polygon.count);
    for (const Vec2 point : std::span{polygon.points, polygon.points + polygon.count}) {
        const Vec2 texel =
            patch.texels.min + patch.texels.Size() * (point - patch.area.min) / patch.area.Size();
        const Vec2 offset = patch.fieldDepth > 0 ? Vec2{0} : point - patch.area.Centre();
        *vertex++ = {{sheet.ToPixels(point), sheet.depth},
                     {texel, offset * scale},
                     premultiplied(patch.from.Mixed(patch.to, glm::dot(patch.ramp, Vec3{point, 1}))),
                     premultiplied(patch.rimColor),
                     Vec4{patch.core, patch.radius, patch.rim} * scale,
                     {patch.fieldDepth * scale, static_cast<float>(patch.ink)}};
    }
}

} // namespace tarnvale
