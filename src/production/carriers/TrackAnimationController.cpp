/*
 * Shows the track pieces one by one on a timer, then the train.
 */
#include "production/carriers/TrackAnimationController.h"

#include "engine/scene/Object.h"

namespace tarnvale {

void TrackAnimationController::StartTrackAnimation() {
    if (trackCounter < tracks.size()) {
        tracks[trackCounter++]->SetActive(true);
        // Three pieces take four calls: the last finds the counter at 3 and shows the train, one
        // delay after the last piece.
        After(delay, [this] { StartTrackAnimation(); });
    } else {
        train->SetActive(true);
        Owner().SetActive(false);
    }
}

void TrackAnimationController::OnStart() {
    SetAllActive(tracks, false);
    StartTrackAnimation();
}

} // namespace tarnvale
