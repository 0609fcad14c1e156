/*
 * Lays out one terrain's row and gives its controls to a `MachineUpgrade`, which fills in what is
 * left blank here. The machine type picks the terrain's name key, colour and style names from a
 * table, and its pictures from `MachineIcon`. The name, the number on the star, the boost and the
 * icon start empty. The rule component is added after the controls it refers to, and the upgrade
 * button is bound to it last.
 */
#include "scenes/styles/StyleRow.h"

#include "scenes/machines/Machine.h"
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Effects.h"

#include <array>

namespace tarnvale {
namespace {

using namespace Ui;

struct Terrain {
    /// As in the names of its controls.
    std::string key;
    Color color;
    std::vector<std::string> styleNames;
};

/// In the order of `MachineType`.
const std::array<Terrain, 3> kTerrains{{
    {"land", Palette::kGrass, {"Pump Jack", "Heavy Jack", "Twin Jack"}},
    {"sand", Palette::kSandDark, {"Timber Derrick", "Steel Derrick", "Turbo Drill"}},
    {"water", Palette::kSea, {"Sea Platform", "Jack-Up Rig", "Deep-Sea Rig"}},
}};

/// The bar, the upgrade button and the last style's mark take turns here.
Placement Slot(float height) {
    // One centre and width for all three, so that the row does not shift when they swap. Only the
    // height differs.
    return At({156, -82}, {570, height});
}

std::vector<Sprite> PicturesOf(MachineType type) {
    std::vector<Sprite> pictures;
    // The last style is included. If `kLastStyle` is 2, this gives three pictures, as many as each
    // terrain has names.
    for (int style = 0; style <= MachineUpgrade::kLastStyle; ++style)
        pictures.push_back(MachineIcon(type, style));
    return pictures;
}

// The number is a child of the star, so it moves with it and needs no place of its own on the
// tile.
Text& AddStyleNumber(Object& tile) {
    Object& star = AddPicture(tile, At(Anchor::kTopLeft, {26, -26}, {112, 112}), "star").Owner();
    return AddOutlined(star, Stretch(0, 10, 0, 0), "", 48);
}

Text& AddBoost(Object& row, const std::string& label) {
    Text& caption = AddBody(row, At({40, 24}, {330, 56}), "Cash boost", 44);
    caption.color = kSoftInk;
    caption.align = Text::Align::Left;
    return AddPill(row, At({336, 26}, {210, 68}), "coin", "", label, Palette::kProfit).text;
}

} // namespace

MachineUpgrade& AddStyleRow(Object& card, MachineType type, float height) {
    const Terrain& terrain = kTerrains.at(static_cast<std::size_t>(type));
    // The prefix of the row's control names: land gives "styles.land" for the button and
    // "styles.land.cards" for the bar. The keys have to differ, or two rows would share names.
    const std::string label = "styles." + terrain.key;
    Object& row = AddInset(card, At({0, height}, {950, 330}));

    Object& tile = AddCard(row, At({-310, -4}, {280, 286}), terrain.color.Lighter(0.45f), 36);
    AddPicture(tile, Stretch(10), "glow");
    Image& icon = AddPicture(tile, Stretch(24, 18, 24, 32), "");
    Text& name = AddBody(row, At({160, 100}, {570, 76}), "", 58, label + ".name");
    name.align = Text::Align::Left;

    const Bar bar = AddBar(row, Slot(76), Palette::kSpeed, label + ".cards");
    AddPicture(bar.object, At(Anchor::kLeft, {22, 0}, {74, 102}), "card-back")
        .Owner()
        .SetLocalRotation(Euler({0, 0, 10}));
    const ButtonParts upgrade =
        AddButton(row, Slot(kLeastTouch), {.label = label, .text = "UPGRADE", .icon = "arrow-up"});
    AddPulse(upgrade.object, 0.03f);
    AddShine(upgrade.face);

    // The bar, the button and the MAX pill are passed as whole objects, so that each can be shown
    // or hidden with everything on it.
    auto& rule = row.Add<MachineUpgrade>({
        .machineTyp = type,
        .machineNames = terrain.styleNames,
        .iconsSprites = PicturesOf(type),
        .machineNameText = name,
        .machineNoText = AddStyleNumber(tile),
        .upgradesNoText = bar.text,
        .iconImage = icon,
        .fillImage = bar.fill,
        .cashBoostText = AddBoost(row, label + ".boost"),
        .upgradeBarBase = bar.object,
        .upgradeButton = upgrade.object,
        .maxShow = AddPill(row, Slot(88), "crown", "MAX", label + ".max", kGemGround).object,
    });
    upgrade.button.onClick.Add(rule, &MachineUpgrade::UpgradePressed);
    return rule;
}

} // namespace tarnvale
