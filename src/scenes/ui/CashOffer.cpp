/*
 * Lays out a card that offers a sum of money and two ways to get more. The showcase and its plate
 * come first, then a row for a direct grant or a video, then a row for gems. FillRow gives the
 * three faces the same columns, and the result hands back the texts and buttons that the panel has
 * to fill and listen to.
 */
#include "scenes/ui/CashOffer.h"
#include "scenes/ui/Effects.h"

namespace tarnvale::Ui {

namespace {

using Places::FromTop;

constexpr float kWidth = 840;
constexpr Vec2 kRowSize{kWidth, 164};
// Spans 344 to 432 from the left edge. The caption in FillRow ends at 337, so a wider icon would
// run into it.
constexpr Placement kMeans{
    .anchorMin = Anchor::kLeft, .anchorMax = Anchor::kLeft, .position = {388, 0}, .size = {88, 88}};

struct Row {
    Text& caption;
    Text& amount;
};

/// Reads from left to right: "Get x3 with", the means, and what comes of it.
Row FillRow(Object& face, std::string caption) {
    Text& text = AddOutlined(face, At(Anchor::kLeft, {182, 2}, {310, 80}), std::move(caption), 54);
    return {text, AddPill(face, At(Anchor::kRight, {-150, 0}, {264, 84}), "coin", "").text};
}

} // namespace

Object& AddShowcase(Object& card, Color color, std::string message) {
    Object& inset = AddStage(card, FromTop(0, 410, {kWidth, 580}), color);
    AddOutlined(inset, At(Anchor::kBottom, {0, 116}, {kWidth - 100, 64}), std::move(message), 48);
    Object& spot = AddGroup(inset, "spot", At({0, 66}, {380, 380}));
    // The bob moves this inner object, while `spot` keeps the place; the caller's picture goes
    // inside and floats along.
    Object& stage = AddGroup(spot, "stage");
    AddBob(stage, 14);
    return stage;
}

Text& AddShowcasePlate(Object& card, std::string label) {
    Object& plate = AddCard(card, FromTop(0, 702, {520, 140}), Palette::kYellow, 70);
    return AddOutlined(plate, Stretch(40, 0, 40, kLip), "", 88, std::move(label));
}

CashOffer AddCashOffer(Object& card, const CashOfferSpec& spec) {
    Object& stage = AddShowcase(card, spec.stageColor, spec.message);
    Text& amount = AddShowcasePlate(card, spec.panel + ".amount");

    const Offer offer = AddOffer(card, FromTop(0, 880, kRowSize), spec.panel, spec.video, "");
    // Both rows are filled, whichever of them shows, so both amounts in the result can be set
    // without asking.
    const Row direct = FillRow(offer.direct.face, spec.caption);
    AddOutlined(offer.direct.face, At(Anchor::kLeft, {424, 2}, {150, 80}), "a tap", 54);
    const Row video = FillRow(offer.video.face, spec.caption);
    // AddOffer has already placed this icon; it is moved to stand in the same column as the gem
    // below.
    offer.video.icon->Owner().Get<UiRect>()->SetPlacement(kMeans);
    // Read once, while building: it settles which row's caption the result carries.
    const bool isDirect = offer.direct.object.Parent()->IsOn();

    // The row's middle at 1062 plus half its height of 164 ends at 1144, which is
    // kCashOfferHeight. If the row moves, that constant must follow.
    const ButtonParts gems =
        AddButton(card, FromTop(0, 1062, kRowSize), {.label = spec.panel + ".gems", .color = kGemGround});
    Object& gem = AddPicture(gems.face, kMeans, "gem").Owner();
    AddOutlined(gem, At(Anchor::kRight, {30, 2}, {76, 70}), std::to_string(spec.gemPrice), 52);

    return {.stage = stage,
            .amount = amount,
            .grant = offer.direct.button,
            .caption = isDirect ? direct.caption : video.caption,
            .grantAmount = direct.amount,
            .videoAmount = video.amount,
            .gems = gems.button,
            .gemsAmount = FillRow(gems.face, "Get x3 with").amount};
}

} // namespace tarnvale::Ui
