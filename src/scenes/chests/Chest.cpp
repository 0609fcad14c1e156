/*
 * Builds a chest's whole show under one object that starts switched off: a closed chest that
 * shakes while its handle turns, and an opened one that settles lower down with a burst of light.
 * ChestOpen receives the two as separate objects, along with the animators, the mouth, the cards
 * and the counter. The opened chest begins at the closed one's place and size, so the change
 * between them does not jump.
 */
#include "scenes/chests/Chest.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Opacity.h"
#include "scenes/chests/RewardCards.h"
#include "scenes/kit/Poses.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/Widgets.h"

#include <cmath>

namespace tarnvale {
namespace {

using namespace Ui;

struct Look {
    const char* title;
    const char* closed;
    const char* opened;
    Color ribbon;
    Color light;
    Color backdrop;
};
constexpr Look kSilver{"SILVER CHEST",  "chest-silver",  "chest-silver-open",
                       Palette::kSpeed, Palette::kGlass, Palette::kSeaDeep};
constexpr Look kGolden{"GOLDEN CHEST",   "chest-golden",   "chest-golden-open",
                       Palette::kProfit, Palette::kGolden, kGemGround};

/// The chest fills the middle of the screen until it opens, then makes room for its cards.
constexpr float kChestSize = 720;
constexpr Vec2 kMiddle{0, -100};
constexpr Vec2 kFoot{0, -620};
/// Clear of the balances at the top of the lowest window.
constexpr Vec2 kTitle{0, 740};
constexpr float kScaleAtFoot = 0.74f;
constexpr float kSettleSeconds = 0.45f;

constexpr float kBurstSeconds = 0.8f;
constexpr int kSparkles = 16;

Animator& AddHandle(Object& chest) {
    Object& handle =
        AddPicture(chest, At({0, -0.05f * kChestSize}, Vec2{0.45f * kChestSize}), "chest-handle").Owner();
    return AddLoop(handle, 0.4f, [&handle](float t) { handle.SetLocalRotation(Euler({0, 0, -360 * t})); });
}

Animator& AddShake(Object& chest) {
    return AddLoop(chest, 0.14f, [&chest](float t) {
        // The swell peaks halfway through a cycle at 0.05, where the chest is 0.95 wide and 1.1
        // tall.
        const float swell = 0.05f * std::sin(kPi * t);
        chest.SetLocalRotation(Euler({0, 0, 7 * Wobble(t)})).SetLocalScale({1 - swell, 1 + 2 * swell, 1});
    });
}

/// A flash, a ring and a shower of sparkles, each time `parent` is switched on.
void AddBurst(Object& parent, Color color) {
    // The parent stands at the foot, so this offset of 520 upwards puts the burst where the closed
    // chest was.
    Object& burst = AddGroup(parent, "burst", At(kMiddle - kFoot, Vec2{2400}));
    AddPicture(burst, Stretch(), "glow", color);
    AddPicture(burst, Stretch(300), "glow");
    AddPicture(burst, Stretch(400), "ring", color.WithAlpha(0.55f));
    for (int i = 0; i < kSparkles; ++i) {
        const float angle = 2 * kPi * i / kSparkles;
        // Reaches of 420, 590 and 760 take turns while sizes and colours alternate, so neighbours
        // differ. The first sparkle, at angle 0, is straight up.
        const float reach = 420 + 170.f * (i % 3);
        AddPicture(burst, At(reach * Vec2{std::sin(angle), std::cos(angle)}, Vec2{i % 2 ? 110.f : 170.f}),
                   "sparkle", i % 2 ? kWhite : color);
    }
    Opacity& opacity = burst.Add<Opacity>();
    burst.Add<Motion>([&opacity](Object& object, float seconds) {
        // Halfway, the scale is 0.3 + 0.75 = 1.05 and the opacity 0.75. At the end they are 1.3
        // and 0, so the burst is invisible though still switched on.
        const float t = Progress(seconds, 0, kBurstSeconds);
        object.SetLocalScale(0.3f + Eased(Ease::OutQuad, t));
        opacity.alpha = 1 - t * t;
    });
}

void Settle(Object& chest, float seconds) {
    const float t = Eased(Ease::OutBack, Progress(seconds, 0, kSettleSeconds));
    // Positions count from the foot: at t = 0 the chest is 520 above it at full size, at t = 1 on
    // it at 0.74. OutBack passes 1 before it comes back, so the chest briefly goes a little too
    // low and too small.
    chest.SetLocalPosition({(1 - t) * (kMiddle - kFoot), 0}).SetLocalScale(glm::mix(1.f, kScaleAtFoot, t));
}

} // namespace

Object& AddChest(Object& parent, ChestType type, Object& cardPlace) {
    const Look& look = type == ChestType::Golden ? kGolden : kSilver;
    const Placement whole = At({0, 0}, Vec2{kChestSize});
    Object& show = AddGroup(parent, look.closed).SetActive(false);

    AddPicture(show, At({0, 0}, Vec2{2800}), "glow", look.backdrop);

    AddSparkles(show, {{-430, 560, 90}, {420, 480, 120}, {-400, -380, 110}, {450, 90, 70}, {-460, 40, 64}});

    Object& closed = AddGroup(show, "closed", At(kMiddle, whole.size));
    closed.Add<Motion>(Motion::PopIn(0.3f));
    AddRays(closed, Stretch(-300), look.light.WithAlpha(0.5f));
    // The shake writes the body's own turn and scale, so the body is a child of the group that
    // pops in and the two motions do not overwrite each other.
    Object& body = AddPicture(closed, whole, look.closed).Owner();

    Object& opened = AddGroup(show, "opened", At(kFoot, whole.size));
    Object& settling = AddGroup(opened, "chest", whole);
    settling.Add<Motion>(Settle);
    AddRays(settling, Stretch(-300), look.light);
    AddPicture(settling, whole, look.opened);
    // As a child of the settling chest the mouth moves and shrinks with it, while the counter
    // below hangs on the outer group and stays put.
    Object& mouth = AddGroup(settling, "mouth", At({0, 80}, {0, 0})).SetLocalScale(0.2f);
    Object& counter = AddPicture(opened, At({350, -130}, {124, 170}), "card-back").Owner();
    Object& disc = AddCard(counter, At(Anchor::kTopRight, {-4, -10}, {100, 108}), Palette::kRed, 50);
    AddBurst(opened, look.light);

    AddRibbon(show, At(kTitle, {820, 170}), look.title, look.ribbon);
    show.Add<ChestOpen>({
        .chestType = type,
        .closedChest = closed,
        .openedChest = opened,
        ._handleAnimator = AddHandle(body),
        ._closedChestAnimator = AddShake(body),
        .releasePosition = mouth,
        .targetPosition = cardPlace,
        .machineMoveCard = AddRewardCard(show, CardType::Machine),
        .cashMoveCard = AddRewardCard(show, CardType::Cash),
        .gemsMoveCard = AddRewardCard(show, CardType::Gems),
        .cardsCount = AddOutlined(disc, Stretch(0, 0, 0, 14), "", 64, "chest.left"),
        .countBgPopup = counter,
    });
    return show;
}

} // namespace tarnvale
