#pragma once

#include "engine/math/Math.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// Finds controls and texts by their labels, and says what a finger would make of them.
namespace tarnvale::Labels {

/// Best first.
enum class Status { Ready, Disabled, Covered, Absent };

std::string_view ToString(Status status);

/// A control is ready where a press reaches it and, whatever moves it on the screen, it is still under the
/// finger as it lifts; one that is just appearing or moving fast is not ready yet. One that a drag would
/// bring into view is ready too, once its content has stopped scrolling by itself.
Status StatusOf(std::string_view label);
/// Scrolls or pans to a control if need be, and gives the pixel to press. None unless it is ready.
std::optional<Vec2> BringIntoView(std::string_view label);

/// The controls that are switched on and enabled, covered or not. It is quick, and moves no view.
std::vector<std::string> Enabled();
/// Whether a control of the interface lies open to a finger, enabled or not.
bool IsUncovered(std::string_view label);

/// Of all that is switched on.
std::map<std::string, Status> Controls();
/// Notes where the controls are, at the end of every frame.
void Remember();
std::map<std::string, std::string> Texts();

} // namespace tarnvale::Labels
