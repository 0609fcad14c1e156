#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "screen/panels/BasePanel.h"

namespace tarnvale {

class Button;
class ScrollView;
class Text;

inline namespace UI {

struct ShopPanelWiring {
    Ref<ScrollView> scrollRect;
    /// Scroll positions of two sections, from 1 at the top to 0. The boosters are at the bottom.
    float coinLocation;
    float gemLocation;
    /// Slides between the local positions of the next two.
    Ref<Object> innerShopPanel;
    Ref<Object> endingPosition;
    Ref<Object> outerPosition;
    /// Not drawn while the shop slides out.
    Ref<Image> bg;

    Ref<Text> goldenChestPriceText;
    Color priceEnableColor;
    Color priceDisableColor;
    /// Its first child pops at a purchase.
    Ref<Button> goldenChestBuyButton;
    /// Covers the buy button while gems are short.
    Ref<Object> goldenChestDisableButton;
    /// The part of the free golden chest's button that pops.
    Ref<Object> goldenBuyPopupFree;

    /// The two chest pictures rest at the local position of `chestAnimStart`, so each needs its own parent,
    /// and hop to the height of `chestAnimTarget`.
    Ref<Object> silverInnerChest;
    Ref<Object> goldenInnerChest;
    Ref<Object> chestAnimStart;
    Ref<Object> chestAnimTarget;
    float animDuration = 0.25f;
};

/// The shop, which slides in from the side. It sells the golden chest itself; boosters, time warps and
/// the free rewards only lie in it.
class ShopPanel : public Wired<ShopPanelWiring, BasePanel> {
public:
    using Wired::Wired;

    /// The sections that `ScrollToPosition` takes.
    static constexpr int kCoins = 0;
    static constexpr int kGems = 1;
    static constexpr int kBoosters = 2;

    void OpenPanel() override;
    /// At once and in silence. The close button is bound to `OuterExecution`.
    void ClosePanel() override;
    void ScrollToPosition(int position) override;
    void InnerExecution();
    /// Slides out, then closes.
    void OuterExecution();

    void BuyGoldenChest();
    void BuyFreeGoldenChest();
    void GoldenDisablePressed();
    /// A golden chest has been bought, and opens in a moment, though the shop may have closed meanwhile.
    bool IsChestOnItsWay() const { return isChestOnItsWay; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { bobbing.Cancel(); }

private:
    void CheckGems();
    Tween SlideTo(const Object& place, float seconds);
    void StartBobbing();
    void AnimateChests();
    void Bob(Object& chest, std::function<void()> landed);
    void PopThenOpen(Object& popup, std::function<void()> popped, std::function<void()> open);
    void OpenGoldenChest();
    /// Leaves the shop for a golden chest, and takes no gems.
    void OpenFreeGoldenChest();

    Timer bobbing;
    Tween sliding;
    bool isSlidingOut = false;
    /// From the tap on a golden chest until it opens.
    bool isChestOnItsWay = false;
};

} // namespace UI
} // namespace tarnvale
