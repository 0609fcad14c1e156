/*
 * Plays the toast from start to finish in about 3.1 seconds with the default timings.
 */
#include "progression/achievements/AchievementCompleteTab.h"

#include "engine/tween/Tween.h"

namespace tarnvale {

void AchievementCompleteTab::Show(const std::string& goal) {
    // Set before switching on, because that starts the slide through OnEnable().
    goalText->text = goal;
    Owner().SetActive(true);
}

Sequence AchievementCompleteTab::ActiveTab() {
    Tween::MoveLocal(*tab, Axis::Y, movePos, tabTimer);
    // The tween does not hold up the sequence, so this waits it out.
    co_await Seconds(tabTimer);
    Tween::PunchScale(*checkTab, checkTabVector, checkTabTimer);
    co_await Seconds(checkTabTimer + delayTime);
    Tween::MoveLocal(*tab, Axis::Y, startPos, tabTimer).OnComplete([this] { Owner().SetActive(false); });
}

} // namespace tarnvale
