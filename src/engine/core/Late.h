#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace tarnvale {

/// Keeps count of the late bindings that are still open.
class OpenBinding {
public:
    /// The type of each one's target.
    static std::vector<std::string> List();

    OpenBinding(const OpenBinding&) = delete;
    OpenBinding& operator=(const OpenBinding&) = delete;

protected:
    explicit OpenBinding(const std::type_info& type);
    ~OpenBinding() { Close(); }
    void Close();
};

/// A binding that cannot be part of a component's wiring, because its target is made after the
/// component. A scene that leaves one unassigned fails to build.
template <class T>
class Late : public Ref<T>, private OpenBinding {
public:
    Late() : OpenBinding(typeid(T*)) {}

    Late& operator=(const Ref<T>& target) {
        Ref<T>::operator=(target);
        Close();
        return *this;
    }
};

} // namespace tarnvale
