#pragma once

#include "playtest/ScriptedPlayer.h"
#include "support/TempFolder.h"

namespace tarnvale {

/// Twelve machines and twelve stations under the shop's strongest booster, with every belt and lane busy.
class FullSite {
public:
    FullSite();

    /// Plays on, renewing the booster as it runs out.
    void Play(int minutes);
    /// Throws unless all of the site is still at work, since a figure from anything less would flatter.
    static void Verify();

    TempFolder folder;
    ScriptedPlayer player{{.dataFolder = folder.Path()}};
};

} // namespace tarnvale
