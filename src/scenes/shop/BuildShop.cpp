/*
 * Builds the shop page section by section, then creates the panel component that scrolls it and
 * sells the golden chest. The shelves are filled from top to bottom, so the order of the calls is
 * the order on the page. Helpers return the buttons, pictures and texts that the panel needs, and
 * the clicks are bound last, once the panel exists. Other offers carry their own components and
 * reach the game through them.
 */
#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "progression/styles/MachineStyles.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/shop/BoosterShelves.h"
#include "scenes/shop/Shelves.h"
#include "scenes/shop/ShopFront.h"
#include "scenes/ui/LiveText.h"
#include "scenes/ui/Offers.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/shop/CappedOffer.h"
#include "screen/shop/ShopPanel.h"
#include "services/levelup/InterstitialShown.h"

namespace tarnvale {
namespace {

using namespace Ui;

/// What a notch and a home indicator take of the window's height.
constexpr float kUsualInsets = 160;
constexpr Color kShortOfGems = Color::Hex(0xFFB4A6);

// The cap is named by a pointer to a flag of the economy, so the shop can read it at any later
// time and does not copy its value when it is built.
struct FreeUpgrade {
    RewardType type;
    const char* heading;
    const char* picture;
    Color color;
    /// Null for an upgrade that has no cap.
    bool GameManagerNew::*isMax;
};
constexpr std::array<FreeUpgrade, 3> kFreeUpgrades{{
    {RewardType::hiring_upgrade, "CAPACITY", "upgrade-capacity", Palette::kBuy,
     &GameManagerNew::isEmployeeCountMax},
    {RewardType::speed_upgrade, "SPEED", "upgrade-speed", Palette::kSpeed, &GameManagerNew::isSpeedMax},
    {RewardType::profit_upgrade, "PROFIT", "upgrade-profit", Palette::kProfit, nullptr},
}};

// Builds the label from the reward's name. The capped button uses the same function, which is how
// the two come to share one label.
std::string VideoLabel(RewardType type) {
    return "shop.video." + std::string(NameOf(type));
}

Object& AddFreeForVideo(Object& parent, const Placement& place, RewardType type) {
    return AddVideoButton(parent, place, VideoLabel(type), type, "FREE").object;
}

/// Gathers all that shows of a button in its first child, which can then be scaled as one.
Object& GatherLook(Object& button) {
    // The new group is the last child, and the loop moves the front child into it until the group
    // alone is left: A, B, look becomes B, look and then look. Parts added to the button
    // afterwards stay outside the group.
    Object& look = AddGroup(button, "look");
    while (button.Children().size() > 1)
        button.Children().front()->SetParent(look);
    return look;
}

/// Returns its picture.
Object& AddSilverChest(GameScene& game, Shelves& shelves) {
    // The chest has three views in one place: a direct button, a video button and a pill with the
    // waiting time. The timer switches between the offer as a whole and the pill, which starts
    // hidden.
    const WideCard card =
        shelves.AddWideCard("SILVER CHEST", "Gems, cash and style cards", "chest-silver", Palette::kShallows);
    const Offer offer = AddOffer(card.buttons, WideCard::kWhole, "shop", RewardType::silver_chest, "FREE");
    offer.direct.object.label = "shop.silver";
    offer.video.object.label = VideoLabel(RewardType::silver_chest);
    // The chest panel is looked up on the click, so MachineStyles need not exist yet while the
    // shop is being built.
    offer.direct.button.onClick.Add(offer.object,
                                    [] { MachineStyles::Instance->chestOpenPanel->GetSilverChestOnClick(); });
    const Pill wait = AddPill(card.buttons, Stretch(90, 12, 90, 12), "hourglass", "", "shop.silver.time",
                              Palette::kSteelDark);

    // The badge hangs on the main screen's shop button. Its search result is used without a check,
    // so the button labelled "open.shop" must be built before the shop.
    game.managers.AddChild("free chest")
        .Add<FreeChestTimer>({
            .buttonTab = offer.object,
            .timerTab = wait.object.SetActive(false),
            .gemsTimer = wait.text,
            .freeShopIndicator = AddBadge(*game.column->Find("open.shop")).SetActive(false),
        });
    return card.picture.Owner();
}

struct GoldenChest {
    Object& picture;
    ButtonParts buy;
    /// Lies unseen over `buy` while gems are short.
    Button& shortOfGems;
    /// The chest guide's, which covers the other buttons.
    ButtonParts free;
};

GoldenChest AddGoldenChest(Shelves& shelves) {
    const WideCard card =
        shelves.AddWideCard("GOLDEN CHEST", "More gems, more style cards", "chest-golden", Palette::kSpeed);
    const ButtonParts buy = AddGemButton(card.buttons, WideCard::kLeftHalf, "shop.golden", "");
    GatherLook(buy.object);
    // Same place as the buy button and added after it, but with nothing drawn. While active it
    // takes the click, so a press without enough gems can have its own answer.
    Object& cover = AddGroup(card.buttons, "short of gems", WideCard::kLeftHalf);
    cover.label = "shop.golden.short";
    AddFreeForVideo(card.buttons, WideCard::kRightHalf, RewardType::golden_chest);

    // Spans both halves of the button row, and the inset of -2 carries it slightly past the edges,
    // so neither of the buttons beneath shows around it.
    const ButtonParts free = AddButton(card.buttons, Stretch(-2),
                                       {.label = "shop.freeGolden", .text = "FREE GIFT", .icon = "gift"});
    free.object.SetActive(false);
    GatherLook(free.object);
    // Added after GatherLook on purpose: the hand is not in the group and does not scale with the
    // button.
    AddHand(free.object, {250, 20});
    return {card.picture.Owner(), buy, cover.Add<Button>(), free};
}

void AddFreeGems(Shelves& shelves) {
    const WideCard card = shelves.AddWideCard("FREE GEMS", "", "gems", Palette::kGem.Lighter(0.2f));
    // The text comes from a function and not a fixed string, so it can follow gem_Reward if that
    // setting changes after the shop is built.
    card.text.Owner().Add<LiveText>(
        [] { return "Watch a video for " + std::to_string(Preferences::Instance().gem_Reward) + " gems"; });
    AddFreeForVideo(card.buttons, WideCard::kWhole, RewardType::free_gems);
}

/// At its cap an upgrade's video button gives way to one that says so, as the main screen's does, and the
/// scripted player finds it disabled under the video button's name. The tile no longer promises a level.
void AddCappedFreeForVideo(const Tile& tile, const FreeUpgrade& upgrade) {
    Object& holder = AddGroup(tile.card, "free upgrade", tile.buttonPlace);
    Object& offer = AddFreeForVideo(holder, Stretch(), upgrade.type);
    const ButtonParts capped = AddButton(
        holder, Stretch(), {.label = VideoLabel(upgrade.type), .text = "MAX", .color = Palette::kProfit});
    capped.button.SetInteractable(false);
    // Sits on the holder, since the offer and the capped button below it are the ones switched on
    // and off. It also gets the tile's caption, to take back the promise of a level at the cap.
    holder.Add<CappedOffer>({.offer = offer,
                             .promise = tile.caption.Owner(),
                             .capped = capped.object.SetActive(false),
                             .isMax = upgrade.isMax});
}

void AddFreeUpgrades(Shelves& shelves) {
    for (int i = 0; const FreeUpgrade& upgrade : kFreeUpgrades) {
        const Tile tile = shelves.AddTile(i++, 3, upgrade.picture, upgrade.color.Lighter(0.25f));
        tile.heading.text = upgrade.heading;
        tile.caption.text = "+1 level";
        tile.caption.Owner().label = VideoLabel(upgrade.type) + ".amount";
        // A null pointer to member tests as false. Capacity and speed therefore get the pair of
        // buttons, and profit the plain video button alone.
        if (upgrade.isMax)
            AddCappedFreeForVideo(tile, upgrade);
        else
            AddFreeForVideo(tile.card, tile.buttonPlace, upgrade.type);
    }
}

} // namespace

void BuildShop(GameScene& game) {
    const ShopFront front = AddShopFront(game);
    Shelves shelves(front.viewport);
    // Lives only for this call. Whatever must last is handed to components in Finish, so no click
    // handler may refer to this object.
    BoosterShelves boosters;

    shelves.BeginSection("CHESTS", Palette::kProfit);
    Object& silverPicture = AddSilverChest(game, shelves);
    const GoldenChest golden = AddGoldenChest(shelves);
    // The start of this section is kept as the place to scroll to for coins, since time warps pay
    // out in coins. Of the five sections only this one and GEMS have their positions kept.
    const float coins = shelves.BeginSection("TIME WARPS", Palette::kBuy);
    boosters.AddTimeWarps(shelves);
    const float gems = shelves.BeginSection("GEMS", Palette::kGem);
    AddFreeGems(shelves);
    shelves.BeginSection("FREE UPGRADES", Palette::kProfit);
    AddFreeUpgrades(shelves);
    shelves.BeginSection("SPEED BOOSTERS", Palette::kSpeed);
    boosters.AddBoosters(shelves);
    // Both booster shelves have to be filled by now.
    boosters.Finish(game);

    // In a taller window a section comes to rest a little below the top.
    constexpr float kLeastView = Canvas::kLeastSize.y - kUsualInsets - ShopFront::kHeadHeight;
    // GatherLook has already moved the free button's parts, so the parent of its face is the
    // "look" group and not the button: the popup can scale the look and leave the hand alone. The
    // two chest positions are empty objects used as marks, one 26 units above the other.
    auto& shop = front.object.Add<ShopPanel>({
        .scrollRect = shelves.view,
        .coinLocation = shelves.ScrollPositionOf(coins, kLeastView),
        .gemLocation = shelves.ScrollPositionOf(gems, kLeastView),
        .innerShopPanel = front.page,
        .endingPosition = front.inside,
        .outerPosition = front.outside,
        .bg = front.shade,
        .goldenChestPriceText = golden.buy.text,
        .priceEnableColor = kWhite,
        .priceDisableColor = kShortOfGems,
        .goldenChestBuyButton = golden.buy.button,
        .goldenChestDisableButton = golden.shortOfGems.Owner(),
        .goldenBuyPopupFree = *golden.free.face.Parent(),
        .silverInnerChest = silverPicture,
        .goldenInnerChest = golden.picture,
        .chestAnimStart = front.object.AddChild("chest at rest"),
        .chestAnimTarget = front.object.AddChild("chest in the air", {0, 26, 0}),
    });
    front.object.Add<InterstitialShown>();
    front.close.onClick.Add(shop, &ShopPanel::OuterExecution);
    golden.buy.button.onClick.Add(shop, &ShopPanel::BuyGoldenChest);
    // The cover answers with a different method from the buy button, so a press on it never goes
    // through BuyGoldenChest.
    golden.shortOfGems.onClick.Add(shop, &ShopPanel::GoldenDisablePressed);
    golden.free.button.onClick.Add(shop, &ShopPanel::BuyFreeGoldenChest);
    game.gui->shopPanel = shop;
}

} // namespace tarnvale
