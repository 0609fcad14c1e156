/*
 * Opens the panel only if its object is not already on.
 */
#include "screen/panels/UpgradeButtonsPanel.h"

#include "engine/scene/Object.h"

namespace tarnvale::inline UI {

void UpgradeButtonsPanel::OpenPanel() {
    if (!Owner().IsOn())
        BasePanel::OpenPanel();
}

} // namespace tarnvale::inline UI
