/*
 * Each frame, switches the card on or off according to whether any direct child of the layers is
 * on.
 */
#include "screen/panels/GiveWayToPanels.h"

#include "engine/scene/Object.h"

namespace tarnvale::inline UI {

void GiveWayToPanels::LateUpdate() {
    card->SetActive(!IsAnyPanelOpen());
}

bool GiveWayToPanels::IsAnyPanelOpen() const {
    return std::ranges::any_of(layers, [](const Ref<Object>& layer) {
        return std::ranges::any_of(layer->Children(), &Object::IsOn);
    });
}

} // namespace tarnvale::inline UI
