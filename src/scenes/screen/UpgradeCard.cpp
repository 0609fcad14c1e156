/*
 * Builds one upgrade card as a slot that holds a hidden tag and a button as large as the slot,
 * with the pictures, texts and price on the button's face. Level and price start empty, and the
 * returned references let the caller fill them and show the tag. The card moves only its spent
 * coin by itself, on a click of the button.
 */
#include "scenes/screen/UpgradeCard.h"

#include "scenes/ui/Effects.h"
#include "screen/coins/MoneyMovement.h"

namespace tarnvale {

namespace {

Object& AddTag(Object& slot) {
    Object& tag = Ui::AddGroup(slot, "tag", At(Anchor::kTop, {0, 20}, {264, 84})).SetActive(false);
    // Folded to zero width, so making the tag active shows nothing until this first child is
    // scaled back along x.
    Object& tab = Ui::AddCard(tag, Stretch(), Palette::kYellow, 26).SetLocalScale({0, 1, 1});
    Object& arrow = Ui::AddGroup(tab, "arrow", At(Anchor::kLeft, {40, 8}, {52, 52}));
    Ui::AddBob(Ui::AddPicture(arrow, Stretch(), "arrow-up").Owner(), 12, 0.7f);
    Ui::AddBody(tab, Stretch(68, 6, 16, 26), "UPGRADE", 34).wraps = false;
    return tag;
}

/// A coin leaves the price at each purchase.
void AddSpentCoin(Button& button, Object& priceIcon) {
    // It rises by a few units, so these are made large.
    constexpr float kUnit = 44;
    // The parent is scaled by 44 and the picture is sized 84 / 44, about 1.9, so the coin still
    // shows 84 units wide while its small rise is enlarged 44 times.
    Object& coin = priceIcon.AddChild("purse").SetLocalScale(kUnit).AddChild("spent coin").SetActive(false);
    Ui::AddPicture(coin, At({0, 0}, Vec2{84 / kUnit}), "coin");
    auto& rise = coin.Add<MoneyMovement>({.delay = 0.3f});
    button.onClick.Add(rise, [&rise] {
        // A click during a rise starts no second one; the coin has to be inactive again first.
        if (rise.Owner().IsOn())
            return;
        rise.Owner().SetActive(true);
        rise.MoveUp();
    });
}

} // namespace

UpgradeCard AddUpgradeCard(Object& parent, const Placement& place, const std::string& kind, std::string title,
                           Color color) {
    const std::string label = "upgrade." + kind;
    Object& slot = Ui::AddGroup(parent, kind, place);
    Object& tag = AddTag(slot);
    const Ui::ButtonParts parts =
        Ui::AddButton(slot, Stretch(), {.label = label, .color = color, .cornerRadius = 46});
    Object& face = parts.face;

    Ui::AddPicture(face, At({0, 14}, {250, 250}), "glow", kWhite.WithAlpha(0.55f));
    Ui::AddPicture(face, At({-72, 12}, {150, 150}), "upgrade-" + kind);
    Text& heading = Ui::AddOutlined(face, At(Anchor::kTop, {0, -38}, {300, 60}), std::move(title), 48);
    Text& level = Ui::AddOutlined(face, At({76, 8}, {136, 56}), "", 42, label + ".level");
    const Ui::Pill price =
        Ui::AddPill(face, At(Anchor::kBottom, {0, 48}, {292, 70}), "coin", "", label + ".price");
    price.text.size = 48;
    AddSpentCoin(parts.button, price.icon.Owner());
    return {parts.button, heading, level, price.text, price.icon, tag};
}

} // namespace tarnvale
