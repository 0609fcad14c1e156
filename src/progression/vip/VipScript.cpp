/*
 * Schedules the visits and leads each one through its steps: ShowVip starts the landing, Landed
 * the walk and ReachedOnStage the waving. Opening the offer takes the visitor away and resets the
 * stage, and NoThanks ends the visit. For a scheduled visit showBooster holds the countdown until
 * then.
 */
#include "progression/vip/VipScript.h"

#include "core/tuning/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"
#include "progression/bonus/BoostersUIManagerNew.h"
#include "progression/vip/VIPCharacterMove.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "screen/tutorial/GameTutorialNew.h"

namespace tarnvale {
namespace {

VipPanelNew& Panel() {
    return *GamePlayGuiNew::Instance->boosterUiManager->vipPanel;
}

float SecondsBetweenVisits() {
    return static_cast<float>(Preferences::Instance().vip_time_frequency);
}

void ScaleAtOnce(Object& part, float scale) {
    // A tween still running would overwrite the new scale.
    Tween::KillAll(part);
    part.SetLocalScale(scale);
}

} // namespace

void VipScript::ShowVip() {
    // The space key may have called them already, and a landing starts from an empty stage.
    chestObject->SetActive(false);
    ResetStage();
    vipObject->SetActive(true);
    canClick = true;
    Panel().VipButton().SetActive(true);
    landingAnimator->SetEnabled(true);
    landingAnimator->Restart("VipLanding");
    VIPIdle();
}

void VipScript::Landed() {
    characterMove->SetEnabled(true);
    vipAnimator->Play("Walk");
}

void VipScript::VIPIdle() {
    vipAnimator->Play("Idle");
}

void VipScript::ReachedOnStage() {
    vipAnimator->Play("Waving");
    chestObject->SetActive(true);
    chestParticle->Play();
}

void VipScript::ShowPopUp() {
    if (!canClick)
        return;
    OpenOffer();
    // ResetStage leaves these parts alone, so they go back to 1 here for the next landing to
    // raise.
    for (const Ref<Object>& part : stageToScale)
        ScaleAtOnce(*part, 1);
}

void VipScript::PopUpCallFromButton() {
    Log::Error("Pop2");
    OpenOffer();
}

void VipScript::NoThanks() {
    // The wait was refilled when a scheduled visit began and has stood still since, so a whole
    // interval runs from here.
    showBooster = false;
    vipObjectParticle->Play();
    HideVisitor();
    if (vipImage)
        vipImage->SetActive(true);
}

void VipScript::OnCreate() {
    _time = SecondsBetweenVisits();
    HideVisitor();
    ResetStage();
}

void VipScript::OnEnable() {
    // Checked each time, because the economy manager switches the root on again after a tutorial.
    if (Preferences::Instance().vip_bonus == 0)
        Owner().SetActive(false);
}

void VipScript::LateUpdate() {
    if (GameTutorialNew::Instance || GameTutorialLatest::Instance || showBooster)
        return;
    // A visit that is due waits here for its video, while the time goes on falling below zero.
    if (_time <= 0 && vipRvCollectButton && vipRvCollectButton->rvLoaded) {
        showBooster = true;
        _time = SecondsBetweenVisits();
        ShowVip();
    } else {
        _time -= Time::Delta();
    }
    // This leaves showBooster as it was, so the key alone does not hold the schedule.
    if (Input::Current().KeyWentDown(Key::Space))
        ShowVip();
}

void VipScript::OpenOffer() {
    // Cleared before the panel opens, because VipPanelNew::OpenPanel calls ShowPopUp, which would
    // otherwise come back here.
    canClick = false;
    vipObjectParticle->Play();
    chestParticle->Play();
    HideVisitor();
    // The main screen's button has opened it already, on the stack.
    if (!Panel().Owner().IsOn())
        Panel().OpenPanel();
    ResetStage();
}

void VipScript::HideVisitor() {
    vipObject->SetActive(false);
    chestObject->SetActive(false);
}

void VipScript::ResetStage() {
    landingAnimator->SetEnabled(false);
    // Only a walker that is off can be enabled anew by Landed, and so start again from its first
    // waypoint.
    characterMove->SetEnabled(false);
    characterMove->Owner().SetLocalPosition(characterInitialPos);
    ScaleAtOnce(stageToPop->SetActive(false), 0);
}

} // namespace tarnvale
