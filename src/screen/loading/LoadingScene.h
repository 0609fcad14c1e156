#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

#include <string>

namespace tarnvale {

class Image;

struct LoadingSceneWiring {
    /// The game scene.
    std::string sceneName;
    Ref<Image> fillImage = {};
};

/// Covers the screen until the game is playable, and loads the game scene meanwhile. The overlay is its
/// object's first child. It survives every scene change.
class LoadingScene : public Wired<LoadingSceneWiring> {
public:
    using Wired::Wired;

    static inline Ref<LoadingScene> Instance;
    /// Loading waits while this is false.
    static inline Global<bool> AbLoaded{true};

    /// Shows the overlay and fills its bar anew.
    void ActiveMe();
    void DisableMe();
    /// Loads the game scene behind the overlay, with no waits.
    void LoadScene();

    void OnCreate() override;
    void OnStart() override { Run(Open()); }

private:
    Sequence Open();
    void RunFill();

    Ref<Object> _loadObject;
};

} // namespace tarnvale
