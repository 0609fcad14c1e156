#pragma once

#include <string>

/// Numbers as the player reads them, with the device's decimal separator. Not for the store.
namespace tarnvale {

/// As few digits as tell the number apart: "5", "0.5", "11.4".
std::string ShortText(float number);
/// With exactly that many decimals, and halves rounded away from zero: "1000", "1.3".
std::string FixedText(double number, int decimals);

} // namespace tarnvale
