/*
 * Drives components through creation, enabling, starting, their phase steps and removal. `Refresh`
 * compares a component's switches with its state and calls the hooks for the difference. Those
 * that begin to run for the first time wait in `unstarted` until the next phase or broadcast
 * starts them. Each phase walks its own roll in scene order. Doomed objects are switched off at
 * once, but stay in the rolls until they are removed.
 */
#include "engine/scene/LifeCycle.h"

namespace tarnvale {

void LifeCycle::Roll::Add(Component& component) {
    // Adding in rising order keeps the roll sorted. An order that is not above the last one only
    // clears the flag, and the sorting waits until the roll is next used.
    isSorted = isSorted && (components.empty() || components.back()->order < component.order);
    components.push_back(&component);
}

void LifeCycle::Roll::Sort() {
    if (!std::exchange(isSorted, true))
        std::ranges::sort(components, {}, &Component::order);
}

void LifeCycle::Register(Component& component, Object::Steps steps) {
    const std::array takesPart{steps.fixed, steps.update, steps.animate, steps.late};
    for (std::size_t phase = 0; phase < phases.size(); ++phase)
        if (takesPart[phase])
            phases[phase].Add(component);
    everyone.Add(component);
    Refresh(component);
}

void LifeCycle::Refresh(Component& component) {
    if (!component.created && component.owner->active) {
        component.created = true;
        // If `OnCreate` switches its own component, the nested refresh returns early on this flag,
        // and this call settles the outcome afterwards.
        component.creating = true;
        Errors::Guard(&component, [&] { component.OnCreate(); });
        component.creating = false;
    }
    // Asked only now, since its creation may have switched it off.
    const bool shouldRun = component.enabled && component.owner->active;
    if (component.creating || shouldRun == component.running)
        return;

    // Set before the hook is called, so that a hook which switches its component again is compared
    // with the new state.
    component.running = shouldRun;
    if (shouldRun) {
        component.runningSpan = std::make_shared<bool>(true);
        if (!component.started)
            unstarted.emplace_back(component);
        Errors::Guard(&component, [&] { component.OnEnable(); });
    } else {
        *component.runningSpan = false;
        Errors::Guard(&component, [&] { component.OnDisable(); });
    }
}

void LifeCycle::Refresh(std::vector<Component*> components) {
    std::ranges::sort(components, {}, &Component::order);
    for (Component* component : components)
        Refresh(*component);
}

void LifeCycle::RunStarts() {
    while (!unstarted.empty()) {
        // Taken out first, because `OnStart` may set more components running. They join the
        // emptied list and get a further round.
        auto batch = std::exchange(unstarted, {});
        std::erase_if(batch, [](const auto& component) { return !component; });
        std::ranges::sort(batch, {}, [](const auto& component) { return component->order; });
        // A component switched off and on again before its start is queued twice; the flag lets it
        // start once.
        for (const auto& component : batch)
            if (component->running && !std::exchange(component->started, true))
                Errors::Guard(component.Get(), [&] { component->OnStart(); });
    }
}

void LifeCycle::Run(Phase phase) {
    static constexpr std::array kSteps{&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                       &Component::LateUpdate};
    RunStarts();
    const auto step = kSteps[static_cast<std::size_t>(phase)];
    Roll& roll = phases[static_cast<std::size_t>(phase)];
    roll.Sort();
    // By index, since a step may add components.
    for (std::size_t i = 0, count = roll.components.size(); i < count; ++i)
        if (Component* component = roll.components[i]; component->running && component->started)
            Errors::Guard(component, [&] { (component->*step)(); });
}

void LifeCycle::Broadcast(const std::function<void(Component&)>& notify) {
    RunStarts();
    everyone.Sort();
    // The count is fixed beforehand, so components that `notify` adds are left out of this
    // broadcast.
    for (std::size_t i = 0, count = everyone.components.size(); i < count; ++i)
        if (Component* component = everyone.components[i]; component->created && component->owner->active)
            Errors::Guard(component, [&] { notify(*component); });
}

void LifeCycle::Doom(Object& object) {
    object.SetHeld(true);
    object.Visit([](Object& part) {
        for (const auto& component : part.components)
            component->destroyed = true;
    });
    // Removal detaches an object from its parent, so one without a parent is only switched off
    // here.
    if (object.parent)
        doomed.emplace_back(object);
}

void LifeCycle::RemoveDoomed() {
    // `OnDestroy` may doom further objects, which the outer loop picks up. An object that went
    // together with its doomed parent is skipped.
    while (!doomed.empty())
        for (const auto& object : std::exchange(doomed, {}))
            if (object)
                Remove(object->Detach());
}

void LifeCycle::Remove(std::unique_ptr<Object> object) {
    object->Visit([](Object& part) {
        for (const auto& component : part.components) {
            component->destroyed = true;
            if (component->created)
                Errors::Guard(component.get(), [&] { component->OnDestroy(); });
        }
    });
    // The rolls hold plain pointers, so they must let go of these components before the object is
    // deleted at the end of this call.
    const auto isLeaving = [&](const Component* component) {
        return component->destroyed && component->owner->IsWithin(*object);
    };
    for (Roll& roll : phases)
        std::erase_if(roll.components, isLeaving);
    std::erase_if(everyone.components, isLeaving);
}

} // namespace tarnvale
