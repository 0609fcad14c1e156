#pragma once

#include "core/money/Money.h"
#include "engine/scene/Pool.h"
#include "production/machines/MachineType.h"

namespace tarnvale {

class TextMovement;

inline namespace Managers {

struct ParticleManagerWiring {
    /// The pop-ups of customers and of machines.
    Template<TextMovement> coinsGoUpPrefab;
    Template<TextMovement> machinesCoinsGoUpPrefab;
    /// Flights and bursts, each of which plays when it is switched on.
    std::vector<Ref<Object>> moveAbleCoins = {};
    std::vector<Ref<Object>> moveAbleGems = {};
    std::vector<Ref<Object>> moveAbleDiggingGems = {};
    std::vector<Ref<Object>> coinsParticles = {};
    float tutorialMachineTextSize = 2;
    float normalMachineTextSize = 3;
};

/// Hands out the payout pop-ups, through which all production is paid, and the coin and gem flights of
/// lump rewards. Each kind is used in turn, whether or not its last showing is over.
class ParticleManager : public Wired<ParticleManagerWiring> {
public:
    using Wired::Wired;

    static inline Ref<ParticleManager> Instance;

    /// Credits and shows one barrel of a machine.
    void ShowTextPopUpMachine(Vec3 particlePosition, MachineType machineType);
    /// Credits and shows what a customer pays.
    void ShowTextPopUp(const Object& particlePosition, Money amount);
    /// Adds the pop-ups of one more machine. They keep their template's size.
    void SpawnMachineTextParticles();
    void SetTutorialTextSize();
    void SetNormalTextSize();

    void ShowMoveAbleCoins();
    void ShowMoveAbleGems();
    /// `DiggingMoveGems`, in a moment.
    void ShowDiggingMoveAbleGems();
    void DiggingMoveGems();
    /// So many coin bursts, and one coin flight.
    void ShowCoinsParticle(int length);

    /// Whether any finger is on the interface.
    static bool IsPointerOverGameObject();

    void OnCreate() override;
    void OnStart() override;

private:
    Pool<TextMovement> _listOfTextParticles;
    Pool<TextMovement> _listOfMachineTextParticles;
    std::size_t _coinsIndex = 0;
    std::size_t _gemsIndex = 0;
    std::size_t _digGemsIndex = 0;
};

} // namespace Managers
} // namespace tarnvale
