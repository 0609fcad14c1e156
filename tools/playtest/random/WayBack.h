#pragma once

namespace tarnvale {

class Trace;

/// Gets back to the main screen by taps alone, as a sensible player would: through the consent dialog, to
/// the end of a tutorial, guide or tour, and out of every panel. Throws, saying what is in the way, if there
/// is no way back.
void ReturnToMainScreen(Trace& trace);

} // namespace tarnvale
