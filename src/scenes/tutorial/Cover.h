#pragma once

#include "engine/ui/UiRect.h"

namespace tarnvale {

/// Keeps its rectangle over some others on the same canvas, wherever the window's shape puts them.
class Cover : public Component {
public:
    /// Makes an invisible rectangle that does so.
    static Object& Make(Object& parent, std::string name, std::vector<Ref<Object>> targets);

    explicit Cover(std::vector<Ref<Object>> targets) : targets(std::move(targets)) {}

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    std::vector<Ref<Object>> targets;
};

} // namespace tarnvale
