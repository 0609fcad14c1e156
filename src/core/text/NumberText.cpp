#include "core/text/NumberText.h"

#include "platform/Device.h"
#include "platform/Platform.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tarnvale {
namespace {

std::string WithDeviceSeparator(std::string text) {
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, 1, Platform::Current().device.DecimalSeparator());
    return text;
}

/// Keeps 15 significant digits, so that a half which binary holds as 0.4999… still counts as a half.
double WithoutBinaryNoise(double number) {
    const std::string digits = fmt::format("{:.14e}", number);
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace

std::string ShortText(float number) {
    return WithDeviceSeparator(fmt::to_string(number));
}

std::string FixedText(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::isfinite(number * scale))
        number = std::round(WithoutBinaryNoise(number * scale)) / scale;
    // Adding zero turns -0 into 0.
    return WithDeviceSeparator(fmt::format("{:.{}f}", number + 0.0, decimals));
}

} // namespace tarnvale
