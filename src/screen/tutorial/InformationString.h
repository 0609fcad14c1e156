#pragma once

#include "screen/typing/TypedText.h"

#include <string>

namespace tarnvale {

/// What the guide says at one step of the tutorial.
struct InformationString {
    std::string titleText;
    std::string infoText;
    /// The characters of `infoText` that are typed in `typeTextColor`, both ends included.
    int startColorIndex = -1;
    int endColorIndex = -1;
    Color typeTextColor = kDefaultTypeColor;
};

} // namespace tarnvale
