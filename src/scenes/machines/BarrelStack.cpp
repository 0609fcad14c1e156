/*
 * Lays out blocks of hidden barrels for storages, with the sparkle and the count tag that go with
 * them. The slots are made from the floor up, and each is entered in `showBarrels` and
 * `meshRenderers` at the same index. The order of the loops is therefore the order of the slots in
 * a storage.
 */
#include "scenes/machines/BarrelStack.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "scenes/Palette.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/models/props/Props.h"
#include "scenes/ui/Widgets.h"

namespace tarnvale {
namespace {

/// The room that a barrel of scale 1 takes in a stack.
constexpr Vec3 kCell{1.08f, 1.32f, 1.08f};

// The scale wraps the whole drawing, so the bung's place and radius are in the model's own units.
void ScaledBarrel(MeshBuilder& m, float scale) {
    m.At({Vec3{0}, Vec3{0}, Vec3{scale}}, [&] {
        Models::OilBarrel(m, Color::Hex(0x4A5C8C), Palette::kYellow);
        // In a stack little shows but the lids, and the bung tells one from the next.
        m.Disc({0.12, 1.35, -0.08}, 0.16, Palette::kYellow, 4);
    });
}

ParticleSystem& AddSparkle(Object& parent, Vec3 centre, Vec3 reach) {
    return parent.AddChild("sparkle", centre)
        .Add<ParticleSystem>({.sprite = "sparkle",
                              .rate = 4,
                              .maxParticles = 5,
                              .velocity = kUp * 2.f,
                              .velocitySpread = Vec3{0.3f},
                              .area = reach,
                              .startSize = 2.2f,
                              .endColor = Palette::kGolden});
}

} // namespace

MeshPtr CrudeBarrel(float scale) {
    return SharedMesh<ScaledBarrel>(scale);
}

StorageWiring AddBarrelStack(const GameScene& game, Object& parent, StorageTypeNew role,
                             const BarrelStack& stack) {
    const Vec3 cell = kCell * stack.scale;
    StorageWiring wiring{.storageType = role, .showBarrels = {}};
    for (int layer = 0; layer < stack.layers; ++layer) {
        // Both sides shrink by one a layer, so a narrowing stack must not have more layers than
        // its shorter side has barrels.
        const int columns = stack.columns - (stack.narrows ? layer : 0);
        const int rows = stack.rows - (stack.narrows ? layer : 0);
        // Half the span of the indices centres the layer: four columns stand at -1.5, -0.5, 0.5
        // and 1.5 cells. A narrower layer so rests over the gaps of the one below.
        const Vec3 middle = Vec3{columns - 1, 0, rows - 1} / 2.f;
        for (int index = 0; index < columns * rows; ++index) {
            // The index runs along X first, then along Z: with four columns, slot 5 is column 1 of
            // row 1.
            const Vec3 at = stack.base + (Vec3{index % columns, layer, index / columns} - middle) * cell;
            Object& slot = AddMesh(parent, "slot", CrudeBarrel(stack.scale), at, game.normalMaterial);
            wiring.showBarrels.push_back(slot.SetActive(false));
            wiring.meshRenderers.push_back(slot.Get<MeshRenderer>());
        }
    }
    wiring.goldenParticle =
        AddSparkle(parent, stack.base + kUp * cell.y * 1.5f, Vec3{stack.columns, 0, stack.rows} * cell / 2.f);
    return wiring;
}

// Two digits make the tag 130 + 120 = 250 wide.
Text& AddBarrelCount(Object& parent, Vec3 at, std::string label, Color color, int digits) {
    Object& canvas = Canvas::MakeInWorld(parent, "count", at, {130 + 60 * digits, 104}, 2.7f);
    Ui::AddBox(canvas, Stretch(), color, 52);
    return Ui::AddOutlined(canvas, Stretch(16, 0, 16, 0), "", 90, std::move(label));
}

} // namespace tarnvale
