#pragma once

#include "production/storages/PickerStorageNew.h"

namespace tarnvale {

/// The load of a desert picker truck.
class PickerStorageDesert : public PickerStorageNew {
public:
    using PickerStorageNew::PickerStorageNew;

protected:
    bool HasRoom() const override;
};

} // namespace tarnvale
