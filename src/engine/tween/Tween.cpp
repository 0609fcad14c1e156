/*
 * Turns each kind of change into a function that reads a value and one that writes it, and
 * registers them with the `TweenRunner` as a tween's state. Most factories go through `Towards`,
 * which blends from the value read to a given end; `Jump` and `PunchScale` supply their own motion
 * to `Start`. The returned `Tween` holds the state weakly, and the chained setters change that
 * state in place, so copies of a handle all steer the same tween.
 */
#include "engine/tween/Tween.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"

namespace tarnvale {
namespace {

// The fraction is not clamped, so curves that overshoot carry the value past its end: from 10 to
// 20 at 1.0875 gives 20.875.
template <class Value>
Value Blend(Value from, Value to, float t) {
    return from + (to - from) * t;
}

// Chosen over the template for rotations: it turns along the shorter arc at an even rate, where a
// plain blend would not keep unit length.
Quat Blend(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}

Color Blend(Color from, Color to, float t) {
    return from.Mixed(to, t);
}

/// A place, turn or size of an object, as a tween reads and writes it.
template <class Value>
struct Property {
    Value (Object::*get)() const;
    Object& (Object::*set)(Value);

    // Copies the member pointer but holds the object by reference, so the closure may outlive this
    // `Property` but not the object.
    auto Getter(Object& object) const {
        return [&object, get = get] { return (object.*get)(); };
    }
    auto Setter(Object& object) const {
        return [&object, set = set](Value value) { (object.*set)(value); };
    }
    auto Getter(Object& object, Axis axis) const {
        return [whole = Getter(object), axis] { return whole()[static_cast<int>(axis)]; };
    }
    // Reads the whole value afresh at each step and replaces one axis. Changes made to the other
    // axes meanwhile are kept, so tweens on X and Y can run side by side.
    auto Setter(Object& object, Axis axis) const {
        return [read = Getter(object), write = Setter(object), axis](float value) {
            Value whole = read();
            whole[static_cast<int>(axis)] = value;
            write(whole);
        };
    }
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
// `SetLocalScale` is overloaded; the type of the `set` member picks the version that takes a
// `Vec3`.
constexpr Property<Vec3> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Quat> kRotation{&Object::Rotation, &Object::SetRotation};

// Holds the field by reference but returns a copy, so a start value once read does not follow the
// field as it changes. The field must live as long as the target.
template <class Value>
auto Getter(Value& field) {
    return [&field] { return field; };
}

template <class Value>
auto Writer(Value& field) {
    return [&field](Value value) { field = value; };
}

} // namespace

Tween Tween::Start(const Tracked& target, float seconds, std::function<Setter()> begin) {
    Tween tween;
    tween.state =
        TweenRunner::Current().Add({.target = target, .seconds = seconds, .begin = std::move(begin)});
    return tween;
}

// Works in two stages. The outer function runs when the tween begins and reads `from`, so a
// delayed tween sets out from wherever the target is by then; the inner one is called with each
// eased fraction. At exactly 1 it writes `to` itself, as the blend could miss it by a rounding
// error.
template <class Get, class Set, class T>
Tween Tween::Towards(const Tracked& target, Get get, Set set, T to, float seconds) {
    return Start(target, seconds, [get, set = std::move(set), to] {
        return [set, from = get(), to](float t) { set(t == 1 ? to : Blend(from, to, t)); };
    });
}

Tween Tween::Move(Object& target, Vec3 to, float seconds) {
    return Towards(target, kPosition.Getter(target), kPosition.Setter(target), to, seconds);
}

Tween Tween::Move(Object& target, Axis axis, float to, float seconds) {
    return Towards(target, kPosition.Getter(target, axis), kPosition.Setter(target, axis), to, seconds);
}

Tween Tween::MoveLocal(Object& target, Vec3 to, float seconds) {
    return Towards(target, kLocalPosition.Getter(target), kLocalPosition.Setter(target), to, seconds);
}

Tween Tween::MoveLocal(Object& target, Axis axis, float to, float seconds) {
    return Towards(target, kLocalPosition.Getter(target, axis), kLocalPosition.Setter(target, axis), to,
                   seconds);
}

Tween Tween::Jump(Object& target, Vec3 to, float power, int jumps, float seconds) {
    const auto begin = [&target, to, power, jumps] {
        return [&target, from = target.Position(), to, power, jumps](float t) {
            // The fraction within the current jump. With 2 jumps, `t` = 0.25 gives 0.5 and the
            // full height, as 4 * 0.5 * 0.5 = 1; `t` = 0.5 gives 0, back on the straight line
            // between the two places.
            const float hop = glm::fract(t * static_cast<float>(jumps));
            target.SetPosition(Blend(from, to, t) + kUp * (power * 4 * hop * (1 - hop)));
        };
    };
    // Replaces the default curve, so that each jump takes equally long.
    return Start(target, seconds, begin).With(Ease::Linear);
}

Tween Tween::Scale(Object& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Tween::Scale(Object& target, Vec3 to, float seconds) {
    return Towards(target, kScale.Getter(target), kScale.Setter(target), to, seconds);
}

Tween Tween::Scale(Object& target, Axis axis, float to, float seconds) {
    return Towards(target, kScale.Getter(target, axis), kScale.Setter(target, axis), to, seconds);
}

// The added scale is 0 at both ends and all of `punch` at an eased fraction of 0.5. Under the
// default out-quad curve that comes early, after about 0.29 of the time.
Tween Tween::PunchScale(Object& target, Vec3 punch, float seconds) {
    return Start(target, seconds, [&target, punch] {
        return [&target, rest = target.LocalScale(), punch](float t) {
            target.SetLocalScale(rest + punch * (4 * t * (1 - t)));
        };
    });
}

Tween Tween::Rotate(Object& target, Quat to, float seconds) {
    return Towards(target, kRotation.Getter(target), kRotation.Setter(target), to, seconds);
}

Tween Tween::LookAt(Object& target, Vec3 point, float seconds) {
    // The direction is taken now, not at the first step, so movement during a delay is not
    // followed. A point at the target's own position gives no direction, and the target then keeps
    // its present rotation.
    const Vec3 direction = point - target.Position();
    return Rotate(target, direction == Vec3(0) ? target.Rotation() : LookRotation(direction), seconds);
}

Tween Tween::Tint(Graphic& target, Color to, float seconds) {
    return Towards(target, Getter(target.Tint()), Writer(target.Tint()), to, seconds);
}

Tween Tween::Fill(Image& target, float to, float seconds) {
    return Towards(target, Getter(target.fillAmount), Writer(target.fillAmount), to, seconds);
}

Tween Tween::Volume(AudioSource& target, float to, float seconds) {
    return Towards(target, BindTo(target, &AudioSource::Volume), BindTo(target, &AudioSource::SetVolume), to,
                   seconds);
}

Tween Tween::Pitch(AudioSource& target, float to, float seconds) {
    return Towards(target, BindTo(target, &AudioSource::Pitch), BindTo(target, &AudioSource::SetPitch), to,
                   seconds);
}

Tween Tween::FieldOfView(Camera& target, float to, float seconds) {
    return Towards(target, Getter(target.fieldOfView), Writer(target.fieldOfView), to, seconds);
}

// A getter that returns a constant lets `Towards` serve a value that belongs to no object;
// `target` only decides how long the tween lives.
Tween Tween::Value(const Tracked& target, float from, float to, float seconds, Setter set) {
    const auto start = [from] { return from; };
    return Towards(target, start, std::move(set), to, seconds);
}

void Tween::KillAll(const Tracked& target) {
    TweenRunner::Current().KillAll(target);
}

// Does nothing once the state is gone, so chaining on an old or empty handle is allowed.
template <class Field>
Tween Tween::Setting(Field TweenState::*field, Field value) const {
    if (const auto held = state.lock())
        (*held).*field = std::move(value);
    return *this;
}

Tween Tween::With(Ease ease) const {
    return Setting(&TweenState::ease, ease);
}

// A delay is negative elapsed time: 0.5 seconds sets it to -0.5. Called on a tween under way, this
// overwrites the time already passed.
Tween Tween::Delayed(float seconds) const {
    return Setting(&TweenState::elapsed, -double{seconds});
}

Tween Tween::Looping(Loop loop, int times) const {
    return Setting(&TweenState::loop, loop).Setting(&TweenState::times, times);
}

Tween Tween::OnStart(std::function<void()> call) const {
    return Setting(&TweenState::onStart, std::move(call));
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return Setting(&TweenState::onComplete, std::move(call));
}

// Only marks the state as ended; the value stays where the last step left it.
void Tween::Kill() const {
    Setting(&TweenState::ended, true);
}

bool Tween::IsRunning() const {
    const auto held = state.lock();
    return held && held->IsLive();
}

} // namespace tarnvale
