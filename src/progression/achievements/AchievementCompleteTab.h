#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace tarnvale {

struct AchievementCompleteTabWiring {
    /// What slides, and its check mark.
    Ref<Object> tab;
    Ref<Object> checkTab;
    /// Names the goal that was reached.
    Ref<Text> goalText;
    /// The tab's local y in view and out of view.
    float movePos;
    float startPos;
    float tabTimer = 0.35f;
    float checkTabTimer = 0.4f;
    float delayTime = 2;
    Vec3 checkTabVector{0.4f};
};

/// The toast that announces an achievement. Switched on, it slides in and out and switches itself off.
class AchievementCompleteTab : public Wired<AchievementCompleteTabWiring> {
public:
    using Wired::Wired;

    /// Slides in with that goal's name.
    void Show(const std::string& goal);

    void OnEnable() override { Run(ActiveTab()); }

private:
    Sequence ActiveTab();
};

} // namespace tarnvale
