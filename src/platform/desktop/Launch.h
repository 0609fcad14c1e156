#pragma once

#include <string>
#include <vector>

namespace tarnvale {

/// Starts a program from the PATH, with no shell, and does not wait for it. A failure is reported.
void Launch(std::vector<std::string> arguments);

} // namespace tarnvale
