#pragma once

#include "scenes/kit/AddMesh.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace tarnvale {

/// Lists models for the viewer. Each feature has a file with one: `const Gallery kProps{{...}, {...}};`
class Gallery {
public:
    struct Exhibit {
        std::string name;
        /// Adds the model to an empty object.
        std::function<void(Object& stand)> build;
    };

    Gallery(std::initializer_list<Exhibit> exhibits) { All().insert(All().end(), exhibits); }

    static std::vector<Exhibit>& All() {
        static std::vector<Exhibit> all;
        return all;
    }
};

/// Builds an exhibit that is a single mesh.
template <auto Model, class... Args>
auto Still(Args... args) {
    return [=](Object& stand) { AddMesh(stand, "model", SharedMesh<Model>(args...)); };
}

} // namespace tarnvale
