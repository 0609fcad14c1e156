#pragma once

/// How far the player has come in the tutorial. It is stored, so a launch resumes there. The names are
/// the guided tutorial's; the older tutorial counts from 0 to 4 on the same key.
namespace tarnvale::TutorialStep {

inline constexpr int kWelcome = 0;
inline constexpr int kSpeed = 1;
inline constexpr int kCapacity = 2;
inline constexpr int kProfit = 3;
inline constexpr int kPresses = 4;
inline constexpr int kLevelUp = 5;
inline constexpr int kTrain = 6;
inline constexpr int kFirstStation = 7;
/// Only passed through.
inline constexpr int kCompleting = 8;
inline constexpr int kCompleted = 9;

/// Never below `kWelcome`. Anything from `kCompleted` up means that the tutorial is over.
int Current();
void Set(int step);

} // namespace tarnvale::TutorialStep
