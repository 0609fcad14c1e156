#include "progression/achievements/AchievementCompleteTab.h"

#include "engine/tween/Tween.h"

namespace tarnvale {

Sequence AchievementCompleteTab::ActiveTab() {
    Tween::MoveLocal(*tab, Axis::Y, movePos, tabTimer);
    co_await Seconds(tabTimer);
    Tween::PunchScale(*checkTab, checkTabVector, checkTabTimer);
    co_await Seconds(checkTabTimer + delayTime);
    Tween::MoveLocal(*tab, Axis::Y, startPos, tabTimer).OnComplete([this] { Owner().SetActive(false); });
}

} // namespace tarnvale
