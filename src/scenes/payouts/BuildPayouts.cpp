#include "engine/ui/Canvas.h"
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

Text& AddAmount(Object& canvas, Color color) {
    return UiRect::Make(canvas, "amount", Stretch())
        .Add<Text>({.size = 100, .color = color, .outline = 0.12f, .outlineColor = Palette::kInk});
}

Template<TextMovement> PopUp(Color color) {
    return [color](Object& fresh) -> TextMovement& {
        Object& rising = fresh.AddChild("rising").SetLocalScale(kPopUpScale);
        Object& canvas = Canvas::MakeInWorld(rising, "canvas", kUp, {500, 120}, 0.9f);
        return fresh.Add<TextMovement>(
            {.earningText = {AddAmount(canvas, color), AddAmount(canvas, Palette::kGolden)},
             .targetToMove = rising});
    };
}

} // namespace

void BuildPayouts(GameScene& game) {
    game.particles = game.managers.AddChild("payouts").Add<ParticleManager>(
        {.coinsGoUpPrefab = PopUp(Palette::kBuy.Lighter(0.4f)), .machinesCoinsGoUpPrefab = PopUp(kWhite)});
}

} // namespace tarnvale
