#pragma once

#include "screen/panels/BasePanel.h"

namespace tarnvale::inline UI {

/// A panel of upgrade buttons. Opening it again while it is shown makes no second sound.
class UpgradeButtonsPanel : public BasePanel {
public:
    void OpenPanel() override;
};

} // namespace tarnvale::inline UI
