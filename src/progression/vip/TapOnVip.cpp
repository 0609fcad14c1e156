/*
 * Waits for the pointer's release and passes a hit on the visitor's layers to
 * VipScript::ShowPopUp, which ignores it unless canClick is set. Taps on the interface or under an
 * open level-up panel go no further.
 */
#include "progression/vip/TapOnVip.h"

#include "core/economy/GameManagerNew.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "progression/tap/PointerRay.h"
#include "progression/vip/VipScript.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/BasePanel.h"
#include "screen/payouts/ParticleManager.h"

namespace tarnvale {

void TapOnVip::Update() {
    if (!Input::Current().PointerWentUp() || !GameManagerNew::Instance->IsAllowClick)
        return;
    const Ref<BasePanel> levelUpPanel = GamePlayGuiNew::Instance->levelUpPanel;
    if (ParticleManager::IsPointerOverGameObject() || (levelUpPanel && levelUpPanel->Owner().IsOn()))
        return;
    if (HitUnderPointer(tapMaskVip))
        _vipScript->ShowPopUp();
}

} // namespace tarnvale
