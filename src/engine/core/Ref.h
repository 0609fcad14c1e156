#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace tarnvale {

/// True for as long as something lasts; outlives it.
using LifeToken = std::shared_ptr<const bool>;

/// Something that handles can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    LifeToken Life() const { return alive; }

protected:
    /// Empties every handle to this.
    void Expire() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

/// A handle to an object or component. It reads as empty once the target is destroyed, and using an
/// empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : pointer(target), life(target ? target->Life() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return pointer && *life ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target)
            ThrowEmptyHandle(typeid(T*));
        return *target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    LifeToken life;
};

} // namespace tarnvale
