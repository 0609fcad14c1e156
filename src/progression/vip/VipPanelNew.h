#pragma once

#include "core/money/Money.h"
#include "engine/ui/Text.h"
#include "screen/panels/BasePanel.h"

namespace tarnvale {

struct VipPanelWiring {
    Ref<Text> rewardText;
    /// On the main screen. It starts off, and shows during a visit.
    Ref<Object> vipButton;
};

/// The visitor's offer of a lump of money. Its close button is bound to `NoThanksClick`.
class VipPanelNew : public Wired<VipPanelWiring, BasePanel> {
public:
    using Wired::Wired;

    Object& VipButton() const { return *vipButton; }

    void OpenPanel() override;
    void GiveRewardWithRewardedVideo() override { CollectClick(); }
    void CollectClick();
    void NoThanksClick();

private:
    void ShowValues();

    Money _rewardMoney;
};

} // namespace tarnvale
