#pragma once

#include "engine/ui/Shine.h"

namespace tarnvale {

/// Times are in seconds.
struct PlayShinyEffectWiring {
    Ref<Shine> effect;
    float duration = 2;
    float startDelay = 0;
    /// Between two sweeps.
    float delay = 2;
};

/// Shines one thing every so often.
class PlayShinyEffect : public Wired<PlayShinyEffectWiring> {
public:
    using Wired::Wired;

    void Play();

    void OnEnable() override { PlayAfter(startDelay); }
    void OnDisable() override;

private:
    void PlayAfter(float seconds);

    Timer nextPlay;
};

} // namespace tarnvale
