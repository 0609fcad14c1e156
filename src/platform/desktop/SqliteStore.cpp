/*
 * Keeps the preference values in a save file with a backup beside it. The constructor loads the
 * save and copies it to the backup, or else restores the save from the backup; with neither, the
 * store stays empty. Later flushes replace the save alone, so the backup keeps the values from the
 * start of the run.
 */
#include "platform/desktop/SqliteStore.h"

#include "platform/Log.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/IsoTime.h"
#include "platform/desktop/SaveFormat.h"

namespace tarnvale {
namespace {

constexpr const char* kSave = "save.db";
constexpr const char* kBackup = "save.backup.db";

bool Exists(const std::filesystem::path& file) {
    // With an error code the call does not throw, and a file that cannot be examined counts as
    // absent.
    std::error_code error;
    return std::filesystem::exists(file, error);
}

// Noon on 1 January 2030 gives save.damaged-20300101T120000Z.db, and a second file in that same
// second ends in -2.db.
std::string UnusedDamagedName(const DataFolder& folder, Moment now) {
    std::string time = ToIsoTime(now);
    std::erase_if(time, [](char letter) { return letter == '-' || letter == ':'; });
    std::string name = fmt::format("save.damaged-{}.db", time);
    for (int copy = 2; Exists(folder / name); ++copy)
        name = fmt::format("save.damaged-{}-{}.db", time, copy);
    return name;
}

} // namespace

SqliteStore::SqliteStore(DataFolder& folder, const Clock& clock) : folder(folder), clock(clock) {
    if (auto saved = ReadFile(kSave)) {
        // The backup is written first, because loading moves the values away.
        WriteFile(kBackup, *saved);
        Load(std::move(*saved));
    } else if (auto backup = ReadFile(kBackup)) {
        Log::Error("Going on from the backup, {}", (folder / kBackup).string());
        WriteFile(kSave, *backup);
        Load(std::move(*backup));
    }
}

bool SqliteStore::Write(const Values& values) {
    return WriteFile(kSave, values);
}

std::optional<MemoryStore::Values> SqliteStore::ReadFile(const std::string& name) {
    if (!Exists(folder / name))
        return std::nullopt;
    try {
        return SaveFormat::Read(folder / name);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot read {}: {}", (folder / name).string(), error.what());
        // The name is noted before the rename, and SetAside removes it on success. If the rename
        // fails it stays, and WriteFile tries again before writing.
        damaged.insert(name);
        SetAside(name);
        return std::nullopt;
    }
}

bool SqliteStore::WriteFile(const std::string& name, const Values& values) {
    try {
        if (damaged.contains(name) && !SetAside(name))
            throw std::runtime_error("the damaged file is in the way");
        // A std::system_error is a std::runtime_error, so the handler below reports it with the
        // encoding errors.
        if (const std::error_code error = folder.Replace(name, SaveFormat::Encode(values)))
            throw std::system_error(error);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot save to {}: {}", (folder / name).string(), error.what());
        return false;
    }
}

bool SqliteStore::SetAside(const std::string& name) {
    const std::string newName = UnusedDamagedName(folder, clock.Now());
    const std::error_code error = folder.Rename(name, newName);
    // A file that is already gone leaves its name free, which is as good as a rename.
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Error("Cannot rename the damaged {}: {}", name, error.message());
        return false;
    }
    if (!error)
        Log::Error("The damaged {} is kept as {}", name, newName);
    damaged.erase(name);
    return true;
}

} // namespace tarnvale
