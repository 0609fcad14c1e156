#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace tarnvale {

/// Makes a child from a template, switched off until it is needed.
template <class T>
T& InstantiateOff(Object& parent, const Template<T>& dress, std::string name) {
    return parent.Instantiate<T>([&dress](Object& fresh) -> T& { return dress(fresh.SetActive(false)); },
                                 std::move(name));
}

/// Things that are made once and handed out in turn, whether or not they are still in use.
template <class T>
class Pool {
public:
    void Grow(Object& parent, const Template<T>& dress, const std::string& name, int count) {
        for (int i = 0; i < count; ++i)
            items.push_back(InstantiateOff(parent, dress, name));
    }

    bool IsEmpty() const { return items.empty(); }
    /// The one whose turn it is.
    T& Peek() const { return *items.at(cursor); }
    T& Take() {
        T& item = Peek();
        cursor = (cursor + 1) % items.size();
        return item;
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<Ref<T>> items;
    std::size_t cursor = 0;
};

} // namespace tarnvale
