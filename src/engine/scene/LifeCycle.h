#pragma once

#include "engine/core/Ambient.h"
#include "engine/scene/Object.h"

#include <array>

namespace tarnvale {

/// Takes every component from creation to destruction, and calls its steps in the scene's order.
class LifeCycle : public Ambient<LifeCycle> {
public:
    enum class Phase { Fixed, Update, Animate, Late };

    std::uint64_t NextSerial() { return ++serial; }
    void Register(Component& component, Object::Steps steps);
    /// Creates, enables or disables a component to match its switches.
    void Refresh(Component& component);
    void Refresh(std::vector<Component*> components);

    /// Gives the components that have not had it yet their first-frame step. Every phase begins with this.
    void RunStarts();
    void Run(Phase phase);
    /// Calls `notify` on every created component of an active object.
    void Broadcast(const std::function<void(Component&)>& notify);

    /// Switches an object off for good and marks it to be removed at the end of the frame.
    void Doom(Object& object);
    void RemoveDoomed();
    /// Tells a doomed object's components that they end, and deletes it.
    void Remove(std::unique_ptr<Object> object);

private:
    struct Roll {
        std::vector<Component*> components;
        bool isSorted = true;

        void Add(Component& component);
        void Sort();
    };

    std::array<Roll, 4> phases;
    Roll everyone;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomed;
    std::uint64_t serial = 0;
};

} // namespace tarnvale
