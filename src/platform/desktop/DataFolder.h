#pragma once

#include "platform/desktop/FileDescriptor.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace tarnvale {

/// Another copy of the game is using the data folder.
struct AlreadyRunning : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder that holds a player's files, locked for this copy of the game. Every write goes through it.
class DataFolder {
public:
    /// Makes the folder if need be. Throws AlreadyRunning; any other trouble shows when writing.
    explicit DataFolder(std::filesystem::path location);

    std::filesystem::path operator/(std::string_view name) const { return path / name; }

    /// Whatever happens meanwhile, a power cut included, the file holds all its old bytes or all the new.
    [[nodiscard]] std::error_code Replace(std::string_view name, std::string_view bytes);
    /// Adds all of the bytes or none.
    [[nodiscard]] std::error_code Append(std::string_view name, std::string_view bytes);
    [[nodiscard]] std::error_code Rename(std::string_view from, std::string_view to);

    /// From now on every write is dropped without complaint.
    void Freeze() { frozen = true; }

private:
    std::filesystem::path path;
    FileDescriptor folder;
    bool frozen = false;
};

} // namespace tarnvale
