/*
 * Adds two pills, one for money and one for gems, whose amounts are read from the main screen's
 * own counters.
 */
#include "scenes/ui/Balances.h"

#include "scenes/ui/LiveText.h"
#include "scenes/ui/Places.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale::Ui {
namespace {

void AddBalance(Object& parent, const Placement& place, const Sprite& icon, const Text& counter,
                const std::string& label, Color color) {
    const Pill pill =
        AddPill(AddGroup(parent, "balance", place), Stretch(0, 12, 0, 12), icon, "", label, color);
    pill.text.size = counter.size;
    // Holds a reference to the counter, so the main screen's text must outlive this pill. The size
    // above, by contrast, is copied once.
    pill.text.Owner().Add<LiveText>([&counter] { return counter.text; });
}

} // namespace

void AddBalances(Object& parent, const GamePlayGuiNew& gui, const std::string& owner) {
    AddBalance(parent, Places::kMoney, "coin", *gui.totalMoney, owner + ".balance.coin",
               Palette::kInk.Lighter(0.1f));
    AddBalance(parent, Places::kGems, "gem", *gui.totalGems, owner + ".balance.gem", kGemGround);
}

} // namespace tarnvale::Ui
