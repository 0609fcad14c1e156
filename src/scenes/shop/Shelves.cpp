/*
 * Stacks ribbons, wide cards and rows of tiles down a scrolling page. `height` is the depth at
 * which the next row starts; AddRow moves it on and lengthens the page to match. Callers get
 * references to the parts they still have to fill in. A scroll position depends on the final
 * height, so it is asked for after the last row.
 */
#include "scenes/shop/Shelves.h"

#include "engine/ui/ScrollView.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Places.h"

namespace tarnvale {
namespace {

using namespace Ui;

constexpr float kWidth = 1045;
constexpr float kGap = 22;
/// The awning hangs over the top of the page.
constexpr float kHeadRoom = 70;
constexpr float kFootRoom = 50;
constexpr float kRibbonHeight = 140;
constexpr float kWideCardHeight = 350;
constexpr float kTileHeight = 520;
constexpr float kButtonHeight = 126;

/// A lit niche in a card, for the picture of what is sold.
Object& AddNiche(Object& card, const Placement& place, Color color) {
    Image& niche = AddBox(card, place, color, 28);
    niche.gradient = 0.14f;
    AddPicture(niche.Owner(), Stretch(6), "glow", kWhite.WithAlpha(0.6f));
    return niche.Owner();
}

} // namespace

// The halves reach 330 out, like the single button of 660, and leave 20 between them.
const Placement WideCard::kWhole{.size = {660, kButtonHeight}};
const Placement WideCard::kLeftHalf{.position = {-170, 0}, .size = {320, kButtonHeight}};
const Placement WideCard::kRightHalf{.position = {170, 0}, .size = {320, kButtonHeight}};

Shelves::Shelves(Object& viewport) : view(ScrollView::Make(viewport, 0)), height(kHeadRoom) {}

float Shelves::BeginSection(std::string title, Color color) {
    // Stops short of the row by the head room, so that scrolling here keeps the ribbon clear of
    // the awning. The first section gives 70 - 70 = 0.
    const float top = height - kHeadRoom;
    // The extra gap moves the ribbon to the foot of its row: the first covers 92 to 232, and the
    // next row starts at 232.
    const float middle = AddRow(kRibbonHeight) + kGap;
    AddBox(view.Content(), Places::FromTop(0, middle, {kWidth, 8}), kWhite.WithAlpha(0.16f), 4);
    AddRibbon(view.Content(), Places::FromTop(0, middle, {700, kRibbonHeight}), std::move(title), color);
    return top;
}

WideCard Shelves::AddWideCard(std::string name, std::string text, Sprite picture, Color color) {
    Object& card =
        AddCard(view.Content(), Places::FromTop(0, AddRow(kWideCardHeight), {kWidth, kWideCardHeight}));
    Object& niche = AddNiche(card, At(Anchor::kLeft, {176, 7}, {310, 294}), color);
    AddRays(niche, Stretch(4), kWhite.WithAlpha(0.5f));
    AddSparkles(niche, {{-118, 108, 56}, {120, 84, 44}});
    AddOutlined(card, At({165, 118}, {660, 72}), std::move(name), 60);
    return {AddPicture(niche, At({0, 0}, {236, 236}), std::move(picture)),
            AddBody(card, At({165, 46}, {660, 56}), std::move(text), 38),
            AddGroup(card, "buttons", At({165, -72}, WideCard::kWhole.size))};
}

Tile Shelves::AddTile(int index, int columns, Sprite picture, Color color) {
    // Column 0 opens a row and the others reuse its depth, so a section's tiles must start at
    // index 0.
    const int column = index % columns;
    if (column == 0)
        tileRow = AddRow(kTileHeight);
    // The last column needs no gap after it, hence the one added here: two columns get a pitch of
    // 533.5 and a width of 511.5, flush with the wide cards.
    const float pitch = (kWidth + kGap) / columns;
    const float width = pitch - kGap;
    Object& card = AddCard(view.Content(), Places::FromTop(pitch * (column - (columns - 1) / 2.f), tileRow,
                                                           {width, kTileHeight}));
    Object& niche = AddNiche(card, Places::FromTop(0, 156, {width - 40, 272}), color);
    Image& image = AddPicture(niche, At({0, -30}, {196, 196}), std::move(picture));
    Text& caption = AddBody(card, Places::FromTop(0, 326, {width - 40, 56}), "", 42);
    caption.wraps = false;
    return {At(Anchor::kBottom, {0, 34 + kButtonHeight / 2}, {width - 40, kButtonHeight}), card,
            AddOutlined(niche, Places::FromTop(0, 40, {width - 60, 60}), "", 50), image, caption};
}

float Shelves::ScrollPositionOf(float depth, float viewHeight) const {
    // 1 is the top of the page. With a page of 3000 and a view of 1000, a depth of 500 gives 0.75,
    // and depths past 2000 give 0. The page must be taller than the view.
    return std::max(1 - depth / (height + kFootRoom - viewHeight), 0.f);
}

float Shelves::AddRow(float rowHeight) {
    const float middle = height + rowHeight / 2;
    height += rowHeight + kGap;
    view.Content().Get<UiRect>()->SetSize({0, height + kFootRoom});
    return middle;
}

} // namespace tarnvale
