#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

struct EnableDisableObjsWiring {
    std::vector<Ref<Object>> ObjsTo_On = {};
    std::vector<Ref<Object>> ObjsTo_Off = {};
};

/// Keeps some objects on and others off while it is on, and the other way round once it is off.
class EnableDisableObjs : public Wired<EnableDisableObjsWiring> {
public:
    using Wired::Wired;

    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

private:
    void Switch(bool isOn) const {
        SetAllActive(ObjsTo_On, isOn);
        SetAllActive(ObjsTo_Off, !isOn);
    }
};

} // namespace tarnvale
