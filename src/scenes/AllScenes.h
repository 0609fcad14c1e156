#pragma once

#include "services/ServicesScene.h"

namespace tarnvale {

inline constexpr const char* kFirstScene = "FirstScene";
inline constexpr const char* kServicesScene = ServicesScene::kName;
inline constexpr const char* kGameScene = "GameScene";
inline constexpr const char* kResetScene = "ResetScene";

/// How the canvases of all scenes lie on one another, bottom first.
enum CanvasOrder { kMainCanvas, kRewardCanvas, kLoadingCanvas, kConsentCanvas, kVideoCanvas };

/// Tells the running engine about the game's scenes, and has it load the first.
void LoadFirstScene();

} // namespace tarnvale
