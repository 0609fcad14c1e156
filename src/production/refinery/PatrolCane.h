#pragma once

#include "engine/graphics/Material.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class MeshRenderer;
class ParticleSystem;
class PathFollower;

inline namespace VirUzurUzovaro {
inline namespace RefineryArea {

class PatrolStation;

struct PatrolCaneWiring {
    /// Whoever makes the can gives this its path.
    Ref<PathFollower> controller;
    Ref<MeshRenderer> meshRenderer;
    Ref<ParticleSystem> goldenEffect = {};
    /// From the end of a station's path into its pump.
    Vec3 jump{0};
};

/// One unit of fuel on its way: through the refinery to the sorter, or along a station's belt to the pump. It
/// sets off whenever it is switched on, and listens for the end of its path itself.
class PatrolCane : public Wired<PatrolCaneWiring> {
public:
    using Wired::Wired;

    /// None for a can of the storage path.
    Ref<PatrolStation> patrolStation;

    void OnEndReached();
    void OnEndReachedStorage();
    void UpdateMaterial(const MaterialPtr& m, bool value);

    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override { MatchSpeed(); }

private:
    void MatchSpeed();
    void PutAway();

    bool isReached = false;
};

} // namespace RefineryArea
} // namespace VirUzurUzovaro
} // namespace tarnvale
