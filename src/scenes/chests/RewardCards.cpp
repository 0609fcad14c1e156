/*
 * Makes the cards that come out of chests. A common face, with frame, picture and caption, is
 * built first and handed back as references, and the card's type then decides how it is filled or
 * reshaped and which component it gets. Cards start switched off, and so do the plain ones for the
 * resting pile.
 */
#include "scenes/chests/RewardCards.h"

#include "progression/chests/CardPropertiesMachines.h"
#include "scenes/ui/Widgets.h"

namespace tarnvale {
namespace {

using namespace Ui;

constexpr Vec2 kCardSize{440, 600};

struct Face {
    Object& card;
    Image& picture;
    Text& caption;
};

Face AddFace(Object& parent, Color color, Sprite picture, std::string caption) {
    Object& card = AddCard(parent, At({0, 0}, kCardSize), Palette::kYellow, 48).SetActive(false);
    Image& field = AddBox(card, Stretch(24, 24, 24, 38), color, 30);
    field.gradient = 0.1f;
    field.outline = kRim;
    field.outlineColor = Palette::kInk;
    const Placement window = At({0, 66}, {340, 340});
    Object& inset = AddInset(card, window, color.Lighter(0.6f), 170);
    AddRays(inset, Stretch(), kWhite);
    return {card, AddPicture(inset, Stretch(20), std::move(picture)),
            AddOutlined(card, At({0, -180}, {340, 110}), std::move(caption), 84)};
}

CardPropertiesBase& AddStyleCard(Object& parent) {
    const Face face = AddFace(parent, Palette::kSpeed, "machine-land-0", "");
    // The negative margin widens the picture's box to 420 in a window of 340, and the scale brings
    // it down to 294.
    face.picture.Owner().SetLocalScale(0.7f).Get<UiRect>()->SetPlacement(Stretch(-40));
    face.caption.size = 104;
    // The caption's box shrinks from 340 to 150 wide and moves right, which leaves room for the
    // small card beside the amount.
    face.caption.Owner().Get<UiRect>()->SetPlacement(At({50, -180}, {150, 120}));
    AddPicture(face.card, At({-66, -182}, {80, 110}), "card-back")
        .Owner()
        .SetLocalRotation(Euler({0, 0, 10}));
    return face.card.Add<CardPropertiesMachines>(
        {.amountText = face.caption, .machineIconImage = face.picture});
}

} // namespace

CardPropertiesBase& AddRewardCard(Object& parent, CardType type) {
    if (type == CardType::Machine)
        return AddStyleCard(parent);
    const Face face = type == CardType::Cash ? AddFace(parent, Palette::kBuy, "cash-pile", "CASH")
                                             : AddFace(parent, kGemGround, "gems", "GEMS");
    return face.card.Add<CardPropertiesBase>(type);
}

Object& AddRestingCard(Object& parent, float degrees) {
    Object& card = AddGroup(parent, "resting card", At({0, 0}, 0.62f * kCardSize)).SetActive(false);
    // The tilt is on the picture inside, so the returned card can be moved and turned without
    // losing it.
    AddPicture(card, Stretch(), "card-back").Owner().SetLocalRotation(Euler({0, 0, degrees}));
    return card;
}

} // namespace tarnvale
