#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace tarnvale {

/// How to dress a fresh object, for things that are made during play. Returns its main component.
template <class T>
using Template = std::function<T&(Object& fresh)>;

// Only the steps that a component overrides are called each frame. Such a step has another type than
// `Component`'s, or is private.
using InheritedStep = void (Component::*)();
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), InheritedStep>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), InheritedStep>;
template <class T>
concept InheritsAnimate = std::same_as<decltype(&T::Animate), InheritedStep>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), InheritedStep>;

/// A node of the scene: a name, a place relative to its parent, children and components.
/// Components are created and updated in the order in which their objects were made.
class Object : public Tracked {
public:
    explicit Object(std::string name);
    ~Object() override;

    std::string name;
    /// What the scripted player calls this control or text. Empty for most objects.
    std::string label;
    /// A promise that this object and all below it stay where they are, so their shadows can be kept.
    bool isStatic = false;

    Object& AddChild(std::string childName, Vec3 position = Vec3(0));
    /// Makes a child from a template. Its components are created once the template has finished.
    template <class T>
    T& Instantiate(const Template<T>& dress, std::string childName) {
        Object& child = AddChild(std::move(childName));
        child.SetHeld(true);
        T& result = dress(child);
        child.SetHeld(false);
        return result;
    }
    Object* Parent() const { return parent; }
    /// In sibling order; on a canvas, later ones are drawn on top.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    /// Moves to the end of another parent's children, keeping its local place.
    void SetParent(Object& newParent);
    void SetSiblingIndex(int index);
    void BringToFront();
    /// The first object of that name at any depth below this one.
    Object* Find(std::string_view wanted) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    /// Lets it survive scene loads.
    void KeepAcrossScenes();
    /// Switches it off for good at once; handles to it empty at the end of the frame.
    void Destroy();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Attach(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T, class... Args>
    T& Add(typename T::Wiring&& wiring, Args&&... args) {
        return Attach(std::make_unique<T>(std::move(wiring), std::forward<Args>(args)...));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// On this object or the nearest one above.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this object and all below, active or not.
    template <class T>
    std::vector<T*> GetAll() {
        std::vector<T*> found;
        Visit([&](Object& object) {
            if (T* component = object.Get<T>())
                found.push_back(component);
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Calls `visit` on this object and all below, parents first.
    void Visit(const std::function<void(Object&)>& visit);

    Object& SetActive(bool value);
    /// Its own switch.
    bool IsOn() const { return on; }
    /// Switched on, as is everything above it.
    bool IsActive() const { return active; }

    /// On a canvas, the local position is measured from the rectangle's anchor.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    /// Points its +Z at a world position.
    Object& LookAt(Vec3 target, Vec3 up = kUp);
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 ToLocal(Vec3 world) const;
    const Mat4& WorldMatrix() const;

private:
    friend class LifeCycle;
    friend class Scenes;
    friend class UiRect;

    template <class T>
    T& Attach(std::unique_ptr<T> component) {
        T& added = *component;
        AttachComponent(std::move(component), {.fixed = !InheritsFixedUpdate<T>,
                                               .update = !InheritsUpdate<T>,
                                               .animate = !InheritsAnimate<T>,
                                               .late = !InheritsLateUpdate<T>});
        return added;
    }

    struct Steps {
        bool fixed, update, animate, late;
    };
    void AttachComponent(std::unique_ptr<Component> component, Steps steps);
    std::unique_ptr<Object> Detach();
    void SetHeld(bool value);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void SetAnchorPoint(Vec2 point);
    void MarkMoved();

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::uint64_t serial;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    Vec2 anchorPoint{0};
    mutable Mat4 worldMatrix{1};
    mutable bool moved = true;

    bool on = true;
    /// Kept inactive by the engine: still being built, or destroyed.
    bool held = false;
    bool active = true;
};

/// Switches each object of a list that is still there.
void SetAllActive(const std::vector<Ref<Object>>& objects, bool value);

} // namespace tarnvale
