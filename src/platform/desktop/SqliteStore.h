#pragma once

#include "platform/offline/MemoryStore.h"

namespace tarnvale {

class Clock;
class DataFolder;

/// The preference store on disk, in `save.db`. A save that loads well is copied to `save.backup.db`, which
/// takes over if the save is later damaged or lost. A damaged file is renamed, never overwritten.
/// Nothing is written when the store is destroyed: only a flush saves.
class SqliteStore : public MemoryStore {
public:
    /// Always gives a working store, at worst an empty one, and reports what it could not read.
    SqliteStore(DataFolder& folder, const Clock& clock);

private:
    bool Write(const Values& values) override;

    std::optional<Values> ReadFile(const std::string& name);
    bool WriteFile(const std::string& name, const Values& values);
    bool SetAside(const std::string& name);

    DataFolder& folder;
    const Clock& clock;
    /// Files that could not be read and still have their names.
    std::set<std::string> damaged;
};

} // namespace tarnvale
