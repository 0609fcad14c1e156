/*
 * Pays and shows earnings through pooled TextMovement pop-ups, which do the crediting themselves,
 * and plays coin and gem flights, for which nothing is credited here. OnCreate fills the
 * customers' pool, while the machines' pool grows only through SpawnMachineTextParticles. Each
 * list of flights has a cursor of its own, which PlayNext moves on.
 */
#include "screen/payouts/ParticleManager.h"

#include "core/state/TutorialStep.h"
#include "engine/input/Input.h"
#include "screen/payouts/TextMovement.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale::inline Managers {
namespace {

constexpr int kCustomerPopUps = 50;
constexpr int kPopUpsPerMachine = 3;
constexpr float kDiggingGemsDelay = 0.25f;

void PlayNext(const std::vector<Ref<Object>>& flights, std::size_t& cursor) {
    // The old index is used and the next one stored, so three flights play as 0, 1, 2, 0. The
    // check for empty also keeps the modulo from dividing by zero.
    if (!flights.empty())
        flights[std::exchange(cursor, (cursor + 1) % flights.size())]->SetActive(true);
}

TextMovement& TakeTo(Pool<TextMovement>& popUps, Vec3 position) {
    TextMovement& popUp = popUps.Take();
    // Placed first, since the credit that follows switches the pop-up on.
    popUp.Owner().SetPosition(position);
    return popUp;
}

} // namespace

void ParticleManager::ShowTextPopUpMachine(Vec3 particlePosition, MachineType machineType) {
    // Until the first SpawnMachineTextParticles the pool is empty, and a call neither shows nor
    // credits anything.
    if (!_listOfMachineTextParticles.IsEmpty())
        TakeTo(_listOfMachineTextParticles, particlePosition).OnPoolMachine(machineType);
}

void ParticleManager::ShowTextPopUp(const Object& particlePosition, Money amount) {
    TakeTo(_listOfTextParticles, particlePosition.Position()).OnPool(amount);
}

void ParticleManager::SpawnMachineTextParticles() {
    _listOfMachineTextParticles.Grow(Owner(), machinesCoinsGoUpPrefab, "payout", kPopUpsPerMachine);
}

void ParticleManager::SetTutorialTextSize() {
    for (const auto& popUp : _listOfMachineTextParticles)
        popUp->SetScaleSize(tutorialMachineTextSize);
}

void ParticleManager::SetNormalTextSize() {
    for (const auto& popUp : _listOfMachineTextParticles)
        popUp->SetScaleSize(normalMachineTextSize);
}

void ParticleManager::ShowMoveAbleCoins() {
    PlayNext(moveAbleCoins, _coinsIndex);
    SoundManager::Instance->PlayCoinCollectionSound();
}

void ParticleManager::ShowMoveAbleGems() {
    PlayNext(moveAbleGems, _gemsIndex);
    SoundManager::Instance->PlayGemsCollectionSound();
}

void ParticleManager::ShowDiggingMoveAbleGems() {
    After(kDiggingGemsDelay, [this] { DiggingMoveGems(); });
}

void ParticleManager::DiggingMoveGems() {
    PlayNext(moveAbleDiggingGems, _digGemsIndex);
}

void ParticleManager::ShowCoinsParticle(int length) {
    // Capped by the list: 5 asked of 3 bursts plays 3, and 0 plays none, though the coin flight
    // still goes.
    for (int i = 0; i < std::min(length, static_cast<int>(coinsParticles.size())); ++i)
        coinsParticles[i]->SetActive(true);
    ShowMoveAbleCoins();
}

bool ParticleManager::IsPointerOverGameObject() {
    return Input::Current().IsAnyTouchOverUi();
}

void ParticleManager::OnCreate() {
    Instance = this;
    _listOfTextParticles.Grow(Owner(), coinsGoUpPrefab, "payout", kCustomerPopUps);
}

void ParticleManager::OnStart() {
    if (TutorialStep::Current() >= TutorialStep::kTrain)
        SetNormalTextSize();
    else
        SetTutorialTextSize();
}

} // namespace tarnvale::inline Managers
