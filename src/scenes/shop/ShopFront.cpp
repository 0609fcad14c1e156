/*
 * Builds the shop's empty page: a wall, a viewport for the shelves, and over them an awning,
 * boards, title, balances and close button. The page sits in a clipped column and starts one page
 * width to the right, at `outside`, from where it can slide to `inside`. Parts are added from back
 * to front.
 */
#include "scenes/shop/ShopFront.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Balances.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/safearea/CanvasHelper.h"

namespace tarnvale {
namespace {

using namespace Ui;

constexpr float kPageWidth = Canvas::kLeastSize.x;
constexpr Color kWall = Color::Hex(0x2C4A86);
constexpr int kStripes = 9;
constexpr float kFasciaHeight = 190;
constexpr float kBoardHeight = 1000;

/// A board across the page that reaches far past an edge of the safe area, to fill any inset there.
void AddBoard(Object& safeArea, Vec2 edge, float height) {
    // `height` sets the board's middle relative to the edge. At the top, 500 - 190 = 310 leaves
    // 190 hanging into the safe area; at the bottom, -500 leaves the whole board outside it.
    Image& board = AddBox(safeArea, At(edge, {0, height}, {kPageWidth + 4 * kRim, kBoardHeight}), kFascia);
    board.outline = kRim;
    board.outlineColor = Palette::kInk;
}

void AddAwning(Object& parent) {
    constexpr float kStripe = kPageWidth / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        // Centres run from -4 to 4 stripe widths. An odd number of stripes makes both outer ones
        // red.
        const float x = kStripe * (i - (kStripes - 1) / 2.f);
        AddBox(parent, Places::FromTop(x, 206, {kStripe, 200}), Palette::kOil.WithAlpha(0.3f), kStripe / 2);
        // One rim wider than its share, so that neighbouring outlines overlap.
        Image& stripe = AddBox(parent, Places::FromTop(x, 190, {kStripe + kRim, 200}),
                               i % 2 ? Palette::kCard : Palette::kRed, kStripe / 2);
        stripe.outline = kRim;
        stripe.outlineColor = Palette::kInk;
    }
}

} // namespace

ShopFront AddShopFront(GameScene& game) {
    // The shade goes as the page starts to leave, but taps are kept from the main screen until it has left.
    Object& shop = AddDimmer(game.panels, "shop", 0);
    // A dimmer starts hidden. This one is switched on at once, so that it shows along with its
    // parent.
    Image& shade = *AddDimmer(shop, "shade").SetActive(true).GetAll<Image>().front();

    Object& column = AddColumn(shop, "column");
    column.Add<ClipRect>();
    Object& outside = AddGroup(column, "outside").SetLocalPosition({kPageWidth, 0, 0});
    Object& page = AddGroup(column, "page").SetLocalPosition(outside.LocalPosition());
    // The wall covers the whole page, insets included; the contents go in the safe area.
    Image& wall = AddBox(page, Stretch(), kWall);
    wall.gradient = 0.12f;
    Object& safeArea = AddGroup(page, "safe area");
    shop.Add<Other::CanvasHelper>({.shopArea = wall.Owner().Get<UiRect>()},
                                  SafeAreaFitterWiring{safeArea.Get<UiRect>()});

    Object& viewport = AddGroup(safeArea, "shelves", Stretch(0, ShopFront::kHeadHeight, 0, 0));
    // Comes after the shelves to hang over them, and before the boards, which cover the stripes'
    // upper ends.
    AddAwning(safeArea);
    AddBoard(safeArea, Anchor::kTop, kBoardHeight / 2 - kFasciaHeight);
    AddBoard(safeArea, Anchor::kBottom, -kBoardHeight / 2);
    AddOutlined(safeArea, Places::kLevel, "SHOP", 84);
    AddBalances(safeArea, *game.gui, "shop");
    Button& close = AddCloseButton(safeArea, "shop.close");
    close.Owner().Get<UiRect>()->SetPlacement(Places::kSettings);
    return {shop, shade, page, AddGroup(column, "inside"), outside, viewport, close};
}

} // namespace tarnvale
