#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace tarnvale {

class Text;

struct HintManagerWiring {
    std::vector<std::string> HintTextList;
    Ref<Text> showText;
};

/// Shows a random hint on the loading overlay, and one more a while later.
class HintManager : public Wired<HintManagerWiring> {
public:
    using Wired::Wired;

    void PlayHint();

    void OnStart() override { PlayHint(); }

private:
    /// Shows any one of the hints.
    void DelayText();

    bool isLoad = false;
};

} // namespace tarnvale
