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

/// The entry whose turn it is, or null if there are none.
template <class T>
T* TakeTurn(const std::vector<Ref<T>>& entries, std::size_t& cursor) {
    if (entries.empty())
        return nullptr;
    return entries[std::exchange(cursor, (cursor + 1) % entries.size())].Get();
}

void PlayNext(const std::vector<Ref<Object>>& flights, std::size_t& cursor) {
    if (Object* flight = TakeTurn(flights, cursor))
        flight->SetActive(true);
}

} // namespace

void ParticleManager::ShowTextPopUpMachine(Vec3 particlePosition, MachineType machineType) {
    if (TextMovement* popUp = TakeTurn(_listOfMachineTextParticles, _machineTextIndex)) {
        popUp->Owner().SetPosition(particlePosition);
        popUp->OnPoolMachine(machineType);
    }
}

void ParticleManager::ShowTextPopUp(const Object& particlePosition, Money amount) {
    if (TextMovement* popUp = TakeTurn(_listOfTextParticles, _textIndex)) {
        popUp->Owner().SetPosition(particlePosition.Position());
        popUp->OnPool(amount);
    }
}

void ParticleManager::SpawnMachineTextParticles() {
    Grow(_listOfMachineTextParticles, machinesCoinsGoUpPrefab, kPopUpsPerMachine);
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
    After(kDiggingGemsDelay, [this] { PlayNext(moveAbleDiggingGems, _digGemsIndex); });
}

void ParticleManager::ShowCoinsParticle(int length) {
    for (int i = 0; i < std::min(length, static_cast<int>(coinsParticles.size())); ++i)
        coinsParticles[i]->SetActive(true);
    ShowMoveAbleCoins();
}

bool ParticleManager::IsPointerOverGameObject() {
    return Input::Current().IsAnyTouchOverUi();
}

void ParticleManager::OnCreate() {
    Instance = this;
    Grow(_listOfTextParticles, coinsGoUpPrefab, kCustomerPopUps);
}

void ParticleManager::OnStart() {
    if (TutorialStep::Current() >= TutorialStep::kTrain)
        SetNormalTextSize();
    else
        SetTutorialTextSize();
}

void ParticleManager::Grow(Pool& pool, const Template<TextMovement>& prefab, int count) {
    for (int i = 0; i < count; ++i)
        pool.emplace_back(Owner().Instantiate(prefab, "payout"))->Owner().SetActive(false);
}

} // namespace tarnvale::inline Managers
