/*
 * Packs an object's active children into rows that fit its width, then places each row centred
 * below the last. It runs again each late update, so writes are skipped where nothing changed. The
 * frame's height can follow the rows, but its width is only read.
 */
#include "engine/ui/Flow.h"

#include "engine/ui/UiRect.h"

namespace tarnvale {
namespace {

struct Row {
    std::vector<UiRect*> items;
    Vec2 size{0};
};

std::vector<Row> BreakIntoRows(const Object& owner, float width, float gap) {
    std::vector<Row> rows;
    for (const auto& child : owner.Children()) {
        UiRect* item = child->IsOn() ? child->Get<UiRect>() : nullptr;
        if (!item)
            continue;
        // An item wider than the frame still gets a row to itself.
        if (rows.empty() || rows.back().size.x + gap + item->Size().x > width)
            rows.push_back({.items = {}, .size = {-gap, 0}});
        Row& row = rows.back();
        row.items.push_back(item);
        row.size = {row.size.x + gap + item->Size().x, std::max(row.size.y, item->Size().y)};
    }
    return rows;
}

void PlaceFromTop(UiRect& item, Vec2 centre) {
    // Setting a placement lays out the whole subtree again, so an item already in place is left
    // alone.
    const Placement now = item.GetPlacement();
    if (now.position != centre || now.anchorMin != Anchor::kTop)
        item.SetPlacement(At(Anchor::kTop, centre, item.Size()));
}

} // namespace

void Flow::Arrange() {
    UiRect& frame = *Owner().Get<UiRect>();
    float depth = padding;
    for (const Row& row : BreakIntoRows(Owner(), frame.Size().x, spacing.x)) {
        float x = -row.size.x / 2;
        for (UiRect* item : row.items) {
            PlaceFromTop(*item, {x + item->Size().x / 2, -depth - row.size.y / 2});
            x += item->Size().x + spacing.x;
        }
        depth += row.size.y + spacing.y;
    }
    const Vec2 size = frame.GetPlacement().size;
    // The loop adds a spacing after the last row too, which is taken off here.
    if (const float height = depth - spacing.y + padding; fitsHeight && size.y != height)
        frame.SetSize({size.x, height});
}

} // namespace tarnvale
