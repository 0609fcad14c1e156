/*
 * Makes the templates for the amounts that pop up where money is made, one large and one small,
 * and gives them to the ParticleManager. When a pop-up is shown, TextMovement raises onShown and
 * PayoutLook takes its place in the list.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Opacity.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "scenes/Palette.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/payouts/PayoutLook.h"
#include "screen/payouts/ParticleManager.h"
#include "screen/payouts/TextMovement.h"

namespace tarnvale {
namespace {

constexpr float kPopUpScale = 3;
constexpr int kRiseSpeed = 2;
constexpr Color kCash = Color::Hex(0xB4FA64);

Text& AddAmount(Object& canvas, Color color) {
    return UiRect::Make(canvas, "amount", Stretch())
        .Add<Text>({.size = 100, .color = color, .outline = 0.12f, .outlineColor = Palette::kInk});
}

Template<TextMovement> PopUp(Color color, float size) {
    // Made once for each template and captured by value, so all pop-ups from one template share a
    // list. The two templates have separate lists and do not push each other up.
    const auto fellows = std::make_shared<std::vector<Ref<PayoutLook>>>();
    return [=](Object& fresh) -> TextMovement& {
        // Movement and look have an object each. PayoutLook sets the position and scale of its own
        // holder, which would overwrite the rise and the scale of 3 if they shared one.
        Object& rising = fresh.AddChild("rising").SetLocalScale(kPopUpScale);
        Object& holder = rising.AddChild("look");
        Object& canvas = Canvas::MakeInWorld(holder, "canvas", kUp * 0.1f, {500, 120}, size);
        auto& popUp = fresh.Add<TextMovement>(
            {.earningText = {AddAmount(canvas, color), AddAmount(canvas, Palette::kGolden)},
             .targetToMove = rising,
             .moveHeight = kRiseSpeed});
        auto& look = holder.Add<PayoutLook>({.origin = fresh,
                                             .opacity = canvas.Add<Opacity>(),
                                             .lineHeight = 0.9f * size,
                                             .fellows = fellows});
        popUp.onShown.Add(look, &PayoutLook::Show);
        return popUp;
    };
}

} // namespace

void BuildPayouts(GameScene& game) {
    game.particles = game.managers.AddChild("payouts").Add<ParticleManager>(
        {.coinsGoUpPrefab = PopUp(kCash, 1.25f), .machinesCoinsGoUpPrefab = PopUp(kCash, 0.78f)});
}

} // namespace tarnvale
