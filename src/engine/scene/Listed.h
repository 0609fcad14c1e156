#pragma once

#include <cstddef>
#include <vector>

namespace tarnvale {

/// Keeps the list of a kind of component that is running now, for the renderer and for physics.
template <class T>
class Listed {
public:
    static const std::vector<T*>& Running() { return list; }

protected:
    void Enlist() {
        slot = list.size();
        list.push_back(static_cast<T*>(this));
    }
    void Delist() {
        list[slot] = list.back();
        static_cast<Listed*>(list[slot])->slot = slot;
        list.pop_back();
    }

private:
    static inline std::vector<T*> list;
    std::size_t slot = 0;
};

} // namespace tarnvale
