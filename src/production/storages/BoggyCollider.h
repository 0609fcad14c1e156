#pragma once

#include "engine/scene/Object.h"
#include "production/storages/BoggyStorageNew.h"

namespace tarnvale {

/// Passes on what a sensor below a wagon touches to that wagon.
class BoggyCollider : public Component {
public:
    void OnCreate() override { _boggyStorage = Owner().GetInParents<BoggyStorageNew>(); }
    void OnTriggerEnter(Collider& other) override { _boggyStorage->OnTriggerEnter(other); }

private:
    Ref<BoggyStorageNew> _boggyStorage;
};

} // namespace tarnvale
