#include "screen/panels/NotEnoughPanel.h"

#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale::inline UI {

void NotEnoughPanel::ShopButtonClick() {
    const auto gui = GamePlayGuiNew::Instance;
    if (!gui)
        return;
    const bool wasShopShown = gui->IsShopShown();
    ClosePanel();
    if (wasShopShown)
        return;
    gui->canShowStore = true;
    gui->HidePopUp();
    gui->StoreGemsButtonClick();
    // With nothing to pop it would still stand, and let the next panel that is due bury the shop.
    gui->canShowStore = false;
}

} // namespace tarnvale::inline UI
