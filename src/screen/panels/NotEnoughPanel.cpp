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
}

} // namespace tarnvale::inline UI
