#pragma once

#include "progression/boosters/BoosterManagerNew.h"

namespace tarnvale {

class Button;
class Shelves;
class Shine;
struct GameScene;

/// The shop's time warps and speed boosters, from their cards to the manager that sells them.
class BoosterShelves {
public:
    void AddTimeWarps(Shelves& shelves);
    void AddBoosters(Shelves& shelves);
    /// Adds the manager, its two result panels and the countdown on the main screen.
    void Finish(GameScene& game);

private:
    std::vector<TimeWarpCard> warpCards;
    std::vector<Ref<Button>> warpButtons;
    std::vector<ShopBoosterCard> boosterCards;
    std::vector<Ref<Button>> boosterButtons;
    std::vector<Ref<Shine>> shines;
};

} // namespace tarnvale
