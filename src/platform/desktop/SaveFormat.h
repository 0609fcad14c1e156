#pragma once

#include "platform/offline/MemoryStore.h"

#include <filesystem>

/// A save is an SQLite database with one table, `prefs(key TEXT PRIMARY KEY, value)`.
/// Both functions throw std::runtime_error.
namespace tarnvale::SaveFormat {

/// Refuses a file that is damaged in any way. A single row that holds no number or text is left out.
MemoryStore::Values Read(const std::filesystem::path& file);

/// The bytes of a whole save file.
std::string Encode(const MemoryStore::Values& values);

} // namespace tarnvale::SaveFormat
