#pragma once

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/random/Moves.h"
#include "playtest/random/Progress.h"
#include "playtest/random/Setup.h"
#include "playtest/random/Trace.h"

#include <optional>

namespace tarnvale {

class GameManagerNew;

/// Plays one game at random, the same game for the same seed, and holds it to what must always be true:
/// there is no error, money and gems are never negative, no hidden panel sits on the stack, the main screen
/// can be reached again, and a quit loses nothing.
class RandomPlayer {
public:
    /// The save, the config and the script of the game go into `folder`, which must be empty.
    RandomPlayer(std::uint64_t seed, const std::filesystem::path& folder);

    /// Plays for that long in the game scene, and says how far it came. At the first thing that does not
    /// hold it throws, saying what, and how to play it again.
    std::string Play(double seconds);

private:
    void Start();
    void MakeMove();
    void GoBack();
    /// Goes back to the main screen and waits until all that was saved is there.
    void Settle();
    void BeforeQuit();
    /// At the end of a game scene's first frame, before a tap that began in it can spend anything.
    void NoteNewGame();
    void Check();
    void CheckProgress();
    bool IsSiteLoaded() const;
    std::string ReplayCommand() const;

    std::filesystem::path folder;
    Random random;
    Setup setup;
    Moves moves;
    ScriptedPlayer player;
    Trace trace;

    /// The game scene that was last seen, and when it began.
    Ref<GameManagerNew> game;
    double gameStart = 0;
    /// The most that the player had at any quit, and what the last quit left for the next scene to hold.
    Progress savedSite;
    Progress savedPurse;
    /// What the game scene began with, until it is checked.
    std::optional<Progress> purseAtStart;
    bool isSiteChecked = false;
};

} // namespace tarnvale
