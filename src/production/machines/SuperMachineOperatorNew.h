#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <cstdint>

namespace tarnvale {

class Animator;
class MachineOperatorNew;
class ParticleSystem;

/// The animator states that a super machine plays. Every one of them is told to play `kDesertDisappear` when
/// the booster ends, whatever its terrain.
namespace SuperMachineState {
inline constexpr const char* kLand = "SuperMachineLand";
inline constexpr const char* kLandDisappear = "SuperMachineLandDisappear";
inline constexpr const char* kDesert = "SuperMachineDesert";
inline constexpr const char* kDesertDisappear = "SuperMachineDesertDisappear";
inline constexpr const char* kWaterPipe = "SuperMachineWaterPipe";
inline constexpr const char* kWater = "SuperMachineWater";
inline constexpr const char* kWaterPipeOff = "SuperMachineWaterPipeOff";
inline constexpr const char* kWaterDisappear = "SuperMachineWaterDisappear";
} // namespace SuperMachineState

struct SuperMachineWiring {
    /// Its first state is the appearing one.
    Ref<Animator> superMachineAnimator;
    Ref<Object> throwPoint;
    /// The scale of the machine while it is covered, and the seconds that it takes to get there.
    Vec3 shrinkValues{0.01f};
    float shrinkSpeed = 0.3f;
    /// With none, it borrows the machine's.
    Ref<ParticleSystem> oilParticle = {};
};

/// Covers a machine while the super booster runs, and throws barrels straight into the refinery. Its object
/// is off in between, and its clips' events call the operations below.
class SuperMachineOperatorNew : public Wired<SuperMachineWiring> {
public:
    using Wired::Wired;

    void SetCurrentMachine(MachineOperatorNew& currentMachine);
    /// Comes to its plot, unless no machine has been started there. One that was leaving comes anew.
    bool Appear();
    bool IsCovering() const { return isCovering; }
    std::int64_t BarrelsThrown() const { return barrelsThrown; }

    void ShrinkSimpleMachine();
    void NormalizeSimpleMachine();
    void PlayOilParticle();
    void ThrowBarrel();
    /// Uncovers the machine too, if the clip has not.
    void OffSuperMachine();

    void AfterLandAppearingSetAnimation() { Play(SuperMachineState::kLand); }
    void SuperLandComplete() { Play(SuperMachineState::kLandDisappear); }
    void AfterDesertAppearingSetAnimation() { Play(SuperMachineState::kDesert); }
    void SuperDesertComplete() { Play(SuperMachineState::kDesertDisappear); }
    void AfterWaterAppearingSetAnimation() { Play(SuperMachineState::kWaterPipe); }
    void AfterWaterPipeSetAnimation() { Play(SuperMachineState::kWater); }
    void BeforeSuperWaterComplete() { Play(SuperMachineState::kWaterPipeOff); }
    void SuperWaterComplete() { Play(SuperMachineState::kWaterDisappear); }
    void MakeSupperDisappear() { SuperDesertComplete(); }

    void OnEnable() override { HaltMachine(); }
    void Update() override;

private:
    void Play(const char* state);
    void HaltMachine();

    Ref<MachineOperatorNew> machineOperatorNew;
    Tween resize;
    bool isCovering = false;
    std::int64_t barrelsThrown = 0;
};

} // namespace tarnvale
