#pragma once

#include <string>

namespace tarnvale {

/// Logs an error, unless the same text was reported before in this launch. For bad values that are read
/// again and again.
void ReportOnce(const std::string& problem);

} // namespace tarnvale
