#pragma once

#include "production/storages/StorageNew.h"

namespace tarnvale {

/// The load of a helicopter, which has no limit, or of a land picker truck.
class PickerStorageNew : public StorageNew {
public:
    using StorageNew::StorageNew;

    void AddBarrel(MachineBarrelStorageNew& otherStorage) override;

protected:
    virtual bool HasRoom() const;
};

} // namespace tarnvale
