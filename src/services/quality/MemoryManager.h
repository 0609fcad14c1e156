#pragma once

#include "engine/scene/Component.h"

namespace tarnvale::inline Sdks_Integration {

/// Lowers the render quality five steps as it is created, and one more whenever memory is short. It comes
/// after the quality chooser in its scene, whose start level then replaces those first five steps.
class MemoryManager : public Component {
public:
    static void LowMemory();

    void OnCreate() override;
    void OnEnable() override;

private:
    static inline Ref<MemoryManager> _instance;
};

} // namespace tarnvale::inline Sdks_Integration
