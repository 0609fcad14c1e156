#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace tarnvale {

class AudioSource;
class Camera;
class Graphic;
class Image;
class Object;
struct TweenState;

enum class Axis { X, Y, Z };
enum class Loop { Restart, BackAndForth };

/// A change over time, and the handle to it. It reads its start value at its first step, goes on while
/// its target is off and ends with it. Its callbacks may use whatever lives as long as the target.
///
///     Tween::Scale(pump, 1.1f, 0.15f).With(Ease::Linear).OnComplete([this] { ... });
class Tween {
public:
    using Setter = std::function<void(float)>;
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Object& target, Vec3 to, float seconds);
    static Tween Move(Object& target, Axis axis, float to, float seconds);
    /// On a canvas this moves the anchored position.
    static Tween MoveLocal(Object& target, Vec3 to, float seconds);
    static Tween MoveLocal(Object& target, Axis axis, float to, float seconds);
    static Tween Jump(Object& target, Vec3 to, float power, int jumps, float seconds);
    static Tween Scale(Object& target, float to, float seconds);
    static Tween Scale(Object& target, Vec3 to, float seconds);
    static Tween Scale(Object& target, Axis axis, float to, float seconds);
    /// Swells by `punch` and comes back.
    static Tween PunchScale(Object& target, Vec3 punch, float seconds);
    static Tween Rotate(Object& target, Quat to, float seconds);
    static Tween LookAt(Object& target, Vec3 point, float seconds);
    static Tween Tint(Graphic& target, Color to, float seconds);
    static Tween Fill(Image& target, float to, float seconds);
    static Tween Volume(AudioSource& target, float to, float seconds);
    static Tween Pitch(AudioSource& target, float to, float seconds);
    static Tween FieldOfView(Camera& target, float to, float seconds);
    /// A plain value, handed to `set` at every step.
    static Tween Value(const Tracked& target, float from, float to, float seconds, Setter set);

    /// Ends a target's tweens where they are, with no callbacks. An object and each of its components
    /// are different targets.
    static void KillAll(const Tracked& target);

    /// The default is out-quad.
    Tween With(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween Looping(Loop loop, int times = kForever) const;
    /// At the first step, after the delay.
    Tween OnStart(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;

    void Kill() const;
    bool IsRunning() const;

private:
    /// `begin` reads the start value and returns what applies the eased fraction.
    static Tween Start(const Tracked& target, float seconds, std::function<Setter()> begin);
    template <class Get, class Set, class T>
    static Tween Towards(const Tracked& target, Get get, Set set, T to, float seconds);

    template <class Field>
    Tween Setting(Field TweenState::*field, Field value) const;

    std::weak_ptr<TweenState> state;
};

} // namespace tarnvale
