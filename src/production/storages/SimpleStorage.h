#pragma once

#include "engine/scene/Component.h"
#include "production/Looks.h"

#include <vector>

namespace tarnvale {

struct SimpleStorageWiring {
    /// Off until they are filled.
    std::vector<Ref<Object>> showBarrels;
    Renderers meshRenderers = {};
};

/// The barrels that a customer drives away with. They are only for show.
class SimpleStorage : public Wired<SimpleStorageWiring> {
public:
    using Wired::Wired;

    void AddBarrels(int amount);
    void HideBarrels();

    void SetGolden(bool flag);
    void NormalColor();
    void GoldenColor();

    void OnEnable() override;

private:
    Sequence ShowBarrels(int amount);
};

} // namespace tarnvale
