#pragma once

#include "engine/ui/UiRect.h"

/// What keeps the interface alive. Each effect runs only while its object shows, and stops when the
/// component that is returned is disabled. Give them objects that no rule moves.
namespace tarnvale::Ui {

/// Swells by a fraction and shrinks back, over and over.
Component& AddPulse(Object& object, float swell = 0.08f);
/// Floats between its anchor and `reach` above it.
void AddBob(Object& object, float reach, float period = 2);
/// A band of light that crosses the image on `face` every so often.
Component& AddShine(Object& face);
/// Twinkling stars, each given as its x and y from the parent's middle, and its size.
void AddSparkles(Object& parent, std::initializer_list<Vec3> sparkles);
/// Coins that pour from `source` into `target` each time `parent` is shown.
void AddCoinStream(Object& parent, Object& source, Object& target);

} // namespace tarnvale::Ui
