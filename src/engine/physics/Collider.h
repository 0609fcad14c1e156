#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listed.h"

#include <optional>
#include <string>

namespace tarnvale {

/// One bit for each layer.
using LayerMask = std::uint32_t;

struct ColliderSettings {
    Vec3 size{1};
    Vec3 centre{0};
    /// The layers on which rays find it.
    LayerMask layers = 0;
    /// Sensors notice colliders that have a tag.
    std::string tag = {};
    /// A sensor reports what it begins to touch to its object's components. It feels as a ball that
    /// fits its box, along all the way that it has come, so that it never jumps over anything.
    bool isSensor = false;
};

/// A box that rays hit, sensors touch and the player can tap. `SetEnabled` switches it.
class Collider : public Wired<ColliderSettings>, public Listed<Collider> {
public:
    using Wired::Wired;

    /// Pressed and released on this collider, clear of the interface and with no drag.
    Event<> onTap;

    Vec3 WorldCentre() const;
    /// How far along the ray it enters the box grown by `margin`: 0 from inside.
    std::optional<float> Intersect(const Ray& ray, float length, float margin = 0) const;
    /// Reports what this sensor has met since it last looked.
    void Sense();
    /// Tells a sensor that it was put somewhere else and has not travelled there.
    void ForgetWay() { lastCentre.reset(); }

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void Report(Collider& other);

    std::vector<Ref<Collider>> touching;
    std::optional<Vec3> lastCentre;
};

} // namespace tarnvale
