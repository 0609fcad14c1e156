#pragma once

namespace tarnvale {

class Object;

/// Adds the consent variant that the config names.
void BuildConsent(Object& root);

} // namespace tarnvale
