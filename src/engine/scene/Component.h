#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/time/Timer.h"

#include <functional>

namespace tarnvale {

class Collider;
class Object;

/// A piece of behaviour on a scene object. It runs while it is enabled and its object is active.
/// A constructor only stores its wiring: work begins in `OnCreate`.
class Component : public Tracked {
public:
    Object& Owner() const { return *owner; }

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }

    /// Starts a sequence, which runs at once up to its first wait and ends when the object is switched
    /// off. On an object that is not active it does not start.
    Timer Run(Sequence sequence);
    void StopSequences() { ++sequenceRound; }
    /// A timed call. It goes on while the object is off and ends with the component.
    Timer After(float seconds, std::function<void()> call);
    Timer Every(float firstAfter, float interval, std::function<void()> call);

    /// Listens to an event from now until this component is next disabled; meant for `OnEnable`.
    /// The handler is a member function or any callable. `event.Remove(*this)` ends it early.
    template <class Self, class Result, class... Params, class... Args>
    void Listen(Event<Args...>& event, Result (Self::*handler)(Params...)) {
        Listen(event, BindTo(static_cast<Self&>(*this), handler));
    }
    template <class Handler, class... Args>
    void Listen(Event<Args...>& event, Handler handler) {
        event.AddWhile(runningSpan, *this, std::move(handler));
    }

    /// Once, when the object first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and after everything that loaded with it has been created.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After timed calls and sequences, before tweens.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// A sensor collider on this object has begun to touch a tagged one.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// These three reach every component on an active object, enabled or not.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class LifeCycle;
    friend class Object;
    friend struct Task;

    Object* owner = nullptr;
    std::shared_ptr<bool> runningSpan;
    /// Its place in the scene's order.
    std::uint64_t order = 0;
    unsigned sequenceRound = 0;
    bool enabled = true;
    bool created = false;
    bool creating = false;
    bool started = false;
    bool running = false;
    bool destroyed = false;
};

/// A component whose scene data is the struct `W`, with `W`'s fields as its own:
///
///     struct WaterPickerWiring {
///         Ref<PathFollower> splineController;   // a scene that leaves this out does not compile
///         float startSpeed = 15;                // a field with a default may be left out
///     };
///     class WaterPicker : public Wired<WaterPickerWiring> {
///     public:
///         using Wired::Wired;
///
/// Further arguments go to `Base`, which may be wired itself.
template <class W, class Base = Component>
class Wired : public Base, public W {
public:
    using Wiring = W;

    template <class... BaseArgs>
    explicit Wired(W wiring, BaseArgs&&... baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...), W(std::move(wiring)) {}
};

} // namespace tarnvale
