/*
 * Keeps the scene as a tree in which objects own their children and components, and passes two
 * kinds of change down it. Active state is pushed at once, and the components it affects go to the
 * life cycle as one batch. World matrices are pulled: a move only marks the object and what lies
 * below it, and the matrix is worked out when next asked for. World positions and rotations are
 * converted to the parent's space before they are stored.
 */
#include "engine/scene/Object.h"

#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scenes.h"

namespace tarnvale {
namespace {

/// A component's place in the scene's order is its object's serial, then its index in these low bits.
constexpr int kComponentIndexBits = 16;

} // namespace

Object::Object(std::string name) : name(std::move(name)), serial(LifeCycle::Current().NextSerial()) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, Vec3 position) {
    Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent = this;
    // Copied directly, since the child has no components yet that would need a refresh.
    child.active = active;
    child.localPosition = position;
    return child;
}

void Object::AttachComponent(std::unique_ptr<Component> component, Steps steps) {
    component->owner = this;
    // The third component of the object with serial 3 gets 3 * 65536 + 2 = 196610. An object's
    // components thus stay together, and objects made earlier come first.
    component->order = (serial << kComponentIndexBits) + components.size();
    LifeCycle::Current().Register(*components.emplace_back(std::move(component)), steps);
}

std::unique_ptr<Object> Object::Detach() {
    // Needs a parent, as the object is taken out of that parent's list. The caller then owns it,
    // and has to set `parent` again if it goes back into the tree.
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object& newParent) {
    newParent.children.push_back(Detach());
    parent = &newParent;
    // Marked before the refresh, whose hooks may ask for the world matrix and would otherwise get
    // the one from the old place.
    MarkMoved();
    RefreshActive();
}

void Object::SetSiblingIndex(int index) {
    Object* const home = parent;
    auto self = Detach();
    // Counted without this object. Among 4 siblings the last index is 3, so the 4 that
    // `BringToFront` passes is clamped to it.
    const int last = static_cast<int>(home->children.size());
    home->children.insert(home->children.begin() + std::clamp(index, 0, last), std::move(self));
    parent = home;
}

void Object::BringToFront() {
    SetSiblingIndex(static_cast<int>(parent->children.size()));
}

Object* Object::Find(std::string_view wanted) const {
    // Goes depth first: everything below one child is searched before the next child is looked at.
    for (const auto& child : children)
        if (Object* found = child->name == wanted ? child.get() : child->Find(wanted))
            return found;
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::KeepAcrossScenes() {
    if (Object& survivors = Scenes::Current().Survivors(); !IsWithin(survivors))
        SetParent(survivors);
}

void Object::Destroy() {
    LifeCycle::Current().Doom(*this);
}

void Object::Visit(const std::function<void(Object&)>& visit) {
    visit(*this);
    // By index, since the visitor may add children.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->Visit(visit);
}

Object& Object::SetActive(bool value) {
    on = value;
    RefreshActive();
    return *this;
}

void Object::SetHeld(bool value) {
    // Kept apart from `on`, so that `SetActive(true)` cannot bring back an object that is held.
    held = value;
    RefreshActive();
}

void Object::RefreshActive() {
    std::vector<Component*> affected;
    // The whole branch has its new state before the first hook runs, so no hook sees it half
    // switched.
    SpreadActive(affected);
    if (!affected.empty())
        LifeCycle::Current().Refresh(std::move(affected));
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool shouldBe = on && !held && (!parent || parent->active);
    // What lies below depends on this object's state, so the walk can end where that stays the
    // same.
    if (std::exchange(active, shouldBe) == shouldBe)
        return;
    for (const auto& component : components) {
        if (!active)
            component->StopSequences();
        affected.push_back(component.get());
    }
    for (const auto& child : children)
        child->SpreadActive(affected);
}

Object& Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkMoved();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
    return *this;
}

void Object::SetAnchorPoint(Vec2 point) {
    anchorPoint = point;
    MarkMoved();
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Object& Object::SetPosition(Vec3 position) {
    // `WorldMatrix` adds the anchor point to the local position, so it is taken off here. Without
    // a parent, x = 5 with an anchor of 2 stores 3.
    return SetLocalPosition((parent ? parent->ToLocal(position) : position) - Vec3(anchorPoint, 0));
}

Object& Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's turn, which `Rotation` puts in front again.
    return SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Object& Object::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = target - Position();
    return direction == Vec3(0) ? *this : SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToLocal(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // An object scaled to nothing has all its points in one place.
    constexpr float kFlat = 1e-20f;
    return std::abs(glm::determinant(axes)) < kFlat ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

const Mat4& Object::WorldMatrix() const {
    if (!moved)
        return worldMatrix;
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    const Mat4 local(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0),
                     Vec4(turn[2] * localScale.z, 0), Vec4(localPosition + Vec3(anchorPoint, 0), 1));
    // Asking the parent brings its matrix up to date too, so no unmarked object is left below a
    // marked one. `MarkMoved` relies on that when it stops early.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    moved = false;
    return worldMatrix;
}

// Everything below a moved object is marked already, so the walk can stop at one.
void Object::MarkMoved() {
    if (std::exchange(moved, true))
        return;
    for (const auto& child : children)
        child->MarkMoved();
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool value) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(value);
}

} // namespace tarnvale
