#pragma once

#include "engine/core/Late.h"
#include "progression/vip/VipPanelNew.h"

namespace tarnvale {

struct BoostersUIManagerWiring {
    Ref<BasePanel> speedBoosterPanel;
    Ref<BasePanel> goldenBoosterPanel;
    Ref<BasePanel> superBulldozerPanel;
    Ref<Object> speedBoosterButtonNew;
    Ref<Object> goldenBoosterButtonNew;
    Ref<Object> superBulldozerButtonNew;
};

inline namespace NewGameScript {
inline namespace MyScripts {

/// Opens and closes the panels of the three timed bonuses and of the visitor.
class BoostersUIManagerNew : public Wired<BoostersUIManagerWiring> {
public:
    using Wired::Wired;

    Late<VipPanelNew> vipPanel;

    void OpenSpeedBoosterPanel();
    void OpenGoldenBoosterPanel();
    void OpenSuperBulldozerPanel();
    void OpenVipPanel();

    // A bonus can be granted with its panel shut, and then these do nothing.
    void HideSpeedBoosterPanel();
    void HideGoldenBoosterPanel();
    void HideSuperBoosterPanel();
    void HideVipPanel();
};

} // namespace MyScripts
} // namespace NewGameScript
} // namespace tarnvale
