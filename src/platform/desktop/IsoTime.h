#pragma once

#include "platform/Clock.h"

#include <optional>
#include <string>

namespace tarnvale {

/// In UTC and whole seconds, as "2030-01-01T12:00:00Z".
std::string ToIsoTime(Moment moment);
/// Takes only what ToIsoTime writes.
std::optional<Moment> ParseIsoTime(const std::string& text);

} // namespace tarnvale
