#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

struct ConnectInternetMessageWiring {
    Ref<Object> bg;
    float tweenDuration = 1;
};

/// Asks the player, for a few seconds, to connect to the internet. Its object is off meanwhile.
class ConnectInternetMessage : public Wired<ConnectInternetMessageWiring> {
public:
    using Wired::Wired;

    void ShowMessage();

private:
    void DisableMessage();
};

} // namespace tarnvale
