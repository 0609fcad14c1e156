/*
 * Builds the calendar's cards: six small ones from a table of prizes, laid out by a Flow, and a
 * wide one placed by hand below them. AddDay makes what all cards share and calls a Dress function
 * to put the prize on the face. Those functions also note which captions will hold amounts, so the
 * result can be handed to the manager as it is. A card is stored under the number of its kind, not
 * by its place in the table.
 */
#include "scenes/daily/DailyCards.h"

#include "engine/ui/Flow.h"
#include "progression/daily/PlayClaimAnimation.h"
#include "scenes/kit/Poses.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Places.h"

#include <cmath>

namespace tarnvale {
namespace {

using namespace Ui;
using Kind = SetDailyReward::DailyRewardType;

constexpr Vec2 kCardSize{296, 330};
constexpr float kGap = 28;
// Three cards and two gaps: 3 * 296 + 2 * 28 = 944. The wide card has the same width, so its edges
// line up with the rows above.
constexpr float kWidth = 3 * kCardSize.x + 2 * kGap;
constexpr float kRadius = 36;
constexpr float kHeadHeight = 68;

struct Prize {
    Kind kind;
    const char* icon;
    /// The calendar writes amounts itself.
    const char* caption;
    Color color;
};

// The order here is the order in which cards join the grid. The two empty captions belong to the
// kinds whose texts AddDailyCards passes on as amounts.
constexpr Prize kPrizes[] = {
    {Kind::GetTimeJumpReward, "time-warp-1", "Time warp", Color::Hex(0x35B9B0)},
    {Kind::Get50GemsReward, "gems", "", Color::Hex(0x8A5BE0)},
    {Kind::GetX5SpeedRewardFor15min, "booster-5", "15 min", Palette::kSpeed},
    {Kind::Get45kCoinsReward, "coins", "", Color::Hex(0x55BE6A)},
    {Kind::GetSuperTruckReward, "bonus-super", "Super bonus", Color::Hex(0x5F7FE8)},
    {Kind::GetX2CoinsEarningRewardFor5min, "double-profit", "Profit x2", Color::Hex(0xF07A62)},
};

/// Puts the prize on a card's face.
using Dress = std::function<void(Object& face)>;

// Anchored to both top corners, the strip takes its width from the face, so it suits the small
// cards and the wide one. The returned text is the day's number, left empty for its user to fill
// in.
Text& AddDayHead(Object& face) {
    const Placement top{.anchorMin = Anchor::kTopLeft,
                        .anchorMax = Anchor::kTopRight,
                        .position = {0, -8},
                        .size = {-16, kHeadHeight - 8},
                        .pivot = Anchor::kTop};
    Object& head = AddBox(face, top, Palette::kInk.WithAlpha(0.3f), kRadius - 12).Owner();
    AddOutlined(head, At({-22, 0}, {110, 56}), "DAY", 46);
    return AddOutlined(head, At({54, 0}, {44, 56}), "", 46);
}

// The kind's number goes into the name, so that each card's tick can be told apart.
Object& AddTick(Object& card, Kind kind) {
    Object& tick = AddPicture(card, At({0, 0}, {170, 170}), "check").Owner().SetActive(false);
    tick.name = "tick " + std::to_string(static_cast<int>(kind));
    tick.Add<PlayClaimAnimation>({.tick = tick});
    return tick;
}

// The order of the children matters, as later ones are drawn over earlier ones: the halo behind,
// then the face with its prize, then the shade, and the tick on top. Shade, tick and halo start
// off, which is the look of a day not yet reached.
DailyCard AddDay(Object& parent, const Placement& place, Kind kind, Color color, const Dress& dress) {
    Object& card = AddGroup(parent, "day", place);
    card.label = "daily.card." + std::to_string(static_cast<int>(kind));
    // It reaches 13 past the card on each side, and its radius is larger by the same 13, 49
    // against 36, so the rim is equally wide round the corners.
    Image& halo = AddBox(card, Stretch(-13), Palette::kYellow, kRadius + 13);
    halo.outline = 4;
    halo.outlineColor = Palette::kProfit;

    // The face is the first child of what AddCard returns, and the head, prize and shine all go on
    // it. A change to AddCard's order of children would put them on the wrong object.
    Object& face = *AddCard(card, Stretch(), color, kRadius).Children().front();
    face.Get<Image>()->gradient = 0.08f;
    Text& day = AddDayHead(face);
    dress(face);
    Object& shade = AddBox(card, Stretch(), Palette::kInk.WithAlpha(0.55f), kRadius).Owner();
    Component& shine = AddShine(face);
    shine.SetEnabled(false);
    return {.button = card.Add<Button>(),
            .reward = card.Add<SetDailyReward>(kind),
            .dayText = day,
            .claimedMarks = {shade.SetActive(false), AddTick(card, kind)},
            .currentDayLook = halo.Owner().SetActive(false),
            .cardShineEffectAnimator = shine};
}

/// Returns the caption.
Text& AddPrize(Object& face, float x, float size, Sprite icon, std::string caption, float width) {
    // The glow comes first so that it lies behind the icon. For an icon of 164 it is about 230
    // across.
    AddPicture(face, At({x, -4}, Vec2{size * 1.4f}), "glow", kWhite.WithAlpha(0.55f));
    AddPicture(face, At({x, -4}, Vec2{size}), std::move(icon));
    return AddOutlined(face, At(Anchor::kBottom, {x, 38}, {width, 58}), std::move(caption), 42);
}

Animator& AddMegaPack(Object& face) {
    constexpr Placement kPlace{.position = {-325, -26}, .size = {250, 250}};
    AddRays(face, kPlace, kWhite.WithAlpha(0.7f));
    Object& pack = AddPicture(face, kPlace, "mega-pack").Owner();
    // Four full swings that die away: the sine passes through 8 pi as time goes from 0 to 1, while
    // the reach shrinks from 9 degrees to none. The first peak, near 1/16, is about 8.4 degrees.
    // It ends upright, so the loop starts again without a jump.
    const auto shake = [&pack](float time) {
        pack.SetLocalRotation(Euler({0, 0, 9 * (1 - time) * std::sin(8 * kPi * time)}));
    };
    // The still state poses the pack at time 0, an angle of zero, so a shake that is cut short
    // does not leave it tilted.
    return pack.Add<Animator>()
        .AddState({.name = "Still", .pose = [shake](float) { shake(0); }})
        .AddState(Looping("Shake", 1.4f, shake))
        .AddTransition({"Still", "Shake", "Play", true})
        .AddTransition({"Shake", "Still", "Play", false});
}

} // namespace

DailyCards AddDailyCards(Object& calendar) {
    constexpr float kTop = 140;
    constexpr float kGridHeight = 2 * kCardSize.y + kGap;
    // The grid is 2 wider than its cards need, 946 against 944, so a rounding error cannot push
    // the third card onto the next row.
    Object& grid =
        AddGroup(calendar, "days", Places::FromTop(0, kTop + kGridHeight / 2, {kWidth + 2, kGridHeight}));
    grid.Add<Flow>({.spacing = Vec2{kGap}});

    DailyCards made;
    GemsAndCurrencyTextOnUi& amounts = made.amountTexts;
    // The Dress function captures locals by reference, which works because AddDay calls it before
    // returning and does not keep it.
    for (const Prize& prize : kPrizes) {
        made.cards[static_cast<int>(prize.kind)] =
            AddDay(grid, At({0, 0}, kCardSize), prize.kind, prize.color, [&](Object& face) {
                Text& caption = AddPrize(face, 0, 164, prize.icon, prize.caption, kCardSize.x - 40);
                if (prize.kind == Kind::Get50GemsReward)
                    amounts.gemsTextDay2 = caption;
                if (prize.kind == Kind::Get45kCoinsReward)
                    amounts.currencyTextDay4 = caption;
            });
    }

    // The centre is at 140 + 688 + 28 + 165 = 1021 from the top, which leaves the same gap of 28
    // under the grid as between its rows.
    const Placement last =
        Places::FromTop(0, kTop + kGridHeight + kGap + kCardSize.y / 2, {kWidth, kCardSize.y});
    // The last slot must also be the number of the mega pack's kind, or the list would no longer
    // be in order of kind.
    made.cards.back() = AddDay(calendar, last, Kind::MegaRewardPack, Palette::kProfit, [&](Object& face) {
        made.megaPackAnimator = AddMegaPack(face);
        amounts.currencyTextDay7 = AddPrize(face, -118, 136, "cash-bag", "", 160);
        amounts.gemsTextDay7 = AddPrize(face, 42, 136, "gems", "", 110);
        AddPrize(face, 198, 136, "booster-5", "30 min", 160);
        AddPrize(face, 368, 136, "chest-golden", "Chest", 140);
    });
    return made;
}

} // namespace tarnvale
