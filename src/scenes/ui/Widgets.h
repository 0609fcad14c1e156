#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "scenes/Palette.h"

/// The pieces that every screen is built from. Each is added as the last child of `parent`; a `label` is
/// what the scripted player calls it.
namespace tarnvale::Ui {

/// The ink rim around cards and buttons, and the darker lip along their lower edge.
inline constexpr float kRim = 6;
inline constexpr float kLip = 14;
inline constexpr Color kInsetColor = Color::Hex(0xF0E2C4);
/// Deep enough for a gem to stand out on it.
inline constexpr Color kGemGround = Color::Hex(0x7040D0);
/// The board behind the counters, on the main screen and in the shop.
inline constexpr Color kFascia = Color::Hex(0x3D6BC0);
/// For small print on a card.
inline constexpr Color kSoftInk = Color::Hex(0x6B7390);

/// The darker tone of a colour, as on a lip.
Color ShadeOf(Color color);

/// An invisible rectangle.
Object& AddGroup(Object& parent, std::string name, const Placement& place = Stretch());
/// As high as its parent, as wide as the narrowest window, and centred.
Object& AddColumn(Object& parent, std::string name);

/// A flat rounded box.
Image& AddBox(Object& parent, const Placement& place, Color color, float cornerRadius = 0);
/// A raised card with a rim and a lip.
Object& AddCard(Object& parent, const Placement& place, Color color = Palette::kCard,
                float cornerRadius = 40);
/// A hollow in a card, to set something off.
Object& AddInset(Object& parent, const Placement& place, Color color = kInsetColor, float cornerRadius = 32);
Image& AddPicture(Object& parent, const Placement& place, Sprite sprite, Color tint = kWhite);

/// One line, white with an ink outline: for numbers, headings and anything on colour.
Text& AddOutlined(Object& parent, const Placement& place, std::string text, float size,
                  std::string label = {});
/// Wrapping ink text, for light cards.
Text& AddBody(Object& parent, const Placement& place, std::string text, float size = 44,
              std::string label = {});
/// A title on a ribbon, 170 high at most. The ribbon is the parent of the text's object.
Text& AddRibbon(Object& parent, const Placement& place, std::string title, Color color = Palette::kSpeed);

struct Pill {
    Object& object;
    Image& icon;
    Text& text;
};
/// An amount or a time in a capsule, with its icon over the left end.
Pill AddPill(Object& parent, const Placement& place, Sprite icon, std::string text, std::string label = {},
             Color color = Palette::kInk);
/// A pill that a rule slides in and out. It lies at `place` when its local position is `rest`, starts there,
/// and is cut off as it leaves.
Pill AddSlidingPill(Object& parent, const Placement& place, Vec2 rest, Sprite icon, std::string label,
                    Color color);

struct Bar {
    Object& object;
    /// A child of `object`. It starts empty.
    Image& fill;
    Text& text;
};
Bar AddBar(Object& parent, const Placement& place, Color color = Palette::kBuy, std::string label = {});

/// A glow and slowly turning rays, to go behind a reward.
Object& AddRays(Object& parent, const Placement& place, Color color = Palette::kYellow);
/// A lit window with rays and twinkling stars, to show something off in.
Object& AddStage(Object& parent, const Placement& place, Color color);
/// A throbbing red tag, such as "!" or "FREE", on the top right corner of `parent`.
Object& AddBadge(Object& parent, std::string text = "!");
/// A hand that keeps poking at `tip`, measured from the parent's middle. Unturned it points up from below;
/// `degrees` turns it anticlockwise about the fingertip.
Object& AddHand(Object& parent, Vec2 tip, float degrees = 20);

} // namespace tarnvale::Ui
