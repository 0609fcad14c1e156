#pragma once

#include "engine/scene/Component.h"

namespace tarnvale::inline UI {

/// A modal panel, whose own object is what shows and hides. Open it with `GamePlayGuiNew::ShowPopUp`,
/// and close it with `ClosePanel`.
class BasePanel : public Component {
public:
    /// Whether the station hint waits while this panel is open.
    bool isCheckBlockStationTutorial = false;

    virtual void OpenPanel();
    /// Pops the top of the stack, even if that is another panel, then hides this one.
    virtual void ClosePanel();
    /// Grants what the panel offers for a watched video.
    virtual void GiveRewardWithRewardedVideo() {}
    /// Scrolls to a section, if the panel has any.
    virtual void ScrollToPosition(int /*position*/) {}
};

} // namespace tarnvale::inline UI
