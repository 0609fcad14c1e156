#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class Image;
class Text;

struct VideoOverlayWiring {
    Ref<Object> screen;
    Ref<Image> progress;
    Ref<Text> countdown;
};

/// Shows the house video of the stand-in ad networks, over everything, while one of them plays it.
class VideoOverlay : public Wired<VideoOverlayWiring> {
public:
    using Wired::Wired;

    static void Build(Object& root);

    void OnCreate() override;
    void Update() override;
};

} // namespace tarnvale
