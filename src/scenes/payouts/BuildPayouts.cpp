#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Opacity.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "scenes/Palette.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "screen/payouts/ParticleManager.h"
#include "screen/payouts/TextMovement.h"

namespace tarnvale {
namespace {

constexpr float kPopUpScale = 3;
/// Fast enough to keep the payouts of a fully upgraded machine apart.
constexpr int kRiseSpeed = 7;
constexpr const char* kShowing = "Showing";
constexpr float kShowingSeconds = 1.15f;
constexpr float kSpringUntil = 0.2f;
constexpr float kFadeFrom = 0.45f;
constexpr float kLeastDrift = 1;
constexpr float kMostDrift = 3.6f;

Text& AddAmount(Object& canvas, Color color) {
    return UiRect::Make(canvas, "amount", Stretch())
        .Add<Text>({.size = 100, .color = color, .outline = 0.12f, .outlineColor = Palette::kInk});
}

/// It springs up, drifts to the right, then shrinks and fades to make way for the next.
Animator& AddShowing(Object& look, Object& canvas, float drift) {
    Opacity& opacity = canvas.Add<Opacity>();
    const auto pose = [&look, &opacity, drift](float time) {
        const float arrived = Eased(Ease::OutBack, std::min(time / kSpringUntil, 1.f));
        const float gone = glm::smoothstep(kFadeFrom, 1.f, time);
        look.SetLocalScale(glm::mix(0.4f, 1.f, arrived) - 0.35f * gone);
        look.SetLocalPosition({-drift * Eased(Ease::OutQuad, time), 0, 0});
        opacity.alpha = 1 - gone;
    };
    return look.Add<Animator>().AddState({.name = kShowing, .seconds = kShowingSeconds, .pose = pose});
}

Template<TextMovement> PopUp(Color color, float size) {
    // Each drifts by an amount of its own, so that a quick run of them fans out.
    return [=, drifts = Random()](Object& fresh) mutable -> TextMovement& {
        Object& rising = fresh.AddChild("rising").SetLocalScale(kPopUpScale);
        Object& look = rising.AddChild("look");
        Object& canvas = Canvas::MakeInWorld(look, "canvas", kUp * 0.3f, {500, 120}, size);
        auto& popUp = fresh.Add<TextMovement>(
            {.earningText = {AddAmount(canvas, color), AddAmount(canvas, Palette::kGolden)},
             .targetToMove = rising,
             .moveHeight = kRiseSpeed});
        Animator& showing = AddShowing(look, canvas, drifts.Float(kLeastDrift, kMostDrift));
        popUp.onShown.Add(showing, [&showing] { showing.Restart(kShowing); });
        return popUp;
    };
}

} // namespace

void BuildPayouts(GameScene& game) {
    game.particles = game.managers.AddChild("payouts").Add<ParticleManager>(
        {.coinsGoUpPrefab = PopUp(Palette::kBuy.Lighter(0.45f), 1.2f), .machinesCoinsGoUpPrefab = PopUp(kWhite, 0.9f)});
}

} // namespace tarnvale
