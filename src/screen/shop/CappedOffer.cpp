#include "screen/shop/CappedOffer.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "engine/scene/Object.h"

namespace tarnvale::inline UI {

void CappedOffer::OnEnable() {
    ShowCap();
    // Every upgrade raises it, the one that is had for this very video included.
    Listen(EventManagerScript::OnUpgradePressed, &CappedOffer::ShowCap);
}

void CappedOffer::ShowCap() {
    const bool isCapped = GameManagerNew::Instance && (*GameManagerNew::Instance).*isMax;
    offer->SetActive(!isCapped);
    promise->SetActive(!isCapped);
    capped->SetActive(isCapped);
}

} // namespace tarnvale::inline UI
