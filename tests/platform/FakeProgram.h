#pragma once

#include "Eventually.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace tarnvale {

/// Becomes the only program on the PATH, and writes down its arguments.
class FakeProgram {
public:
    explicit FakeProgram(const std::string& name) {
        const auto script = folder.Write(name, "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$PATH/arguments\"\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    /// Waits for it to be run. Each argument is in square brackets.
    std::string Arguments() const {
        Eventually([this] { return !folder.Read("arguments").empty(); });
        return folder.Read("arguments");
    }

private:
    TempFolder folder;
    ScopedVariable path{"PATH", folder.Path()};
};

} // namespace tarnvale
