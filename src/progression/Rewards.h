#pragma once

#include "core/money/Money.h"
#include "screen/panels/BasePanel.h"

/// Small things that the reward panels share.
namespace tarnvale {

/// A cash reward that keeps pace with the upgrade prices.
Money PercentOfUpgradesAverage(int percent);
/// How full a bar is, from 0 to 1. With nothing to reach it is empty.
float BarFraction(int reached, int whole);
/// "3/15"
std::string BarText(int reached, int whole);
/// Closing a panel that is shut would pop whichever other panel is open.
void CloseIfShown(BasePanel& panel);

} // namespace tarnvale
