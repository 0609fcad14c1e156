#include "screen/safearea/SafeAreaFitter.h"

#include "engine/input/Screen.h"

namespace tarnvale {

Vec2 SafeAreaFitter::Group::GetCanvasSize() const {
    return _helpers.at(0)->Owner().Get<UiRect>()->Size();
}

Vec2 SafeAreaFitter::Group::GetSafeAreaSize() const {
    for (const SafeAreaFitter* helper : _helpers)
        if (helper->safeAreaTransform)
            return helper->safeAreaTransform->Size();
    return GetCanvasSize();
}

void SafeAreaFitter::Group::OrientationChanged() {
    RecordScreen();
    onOrientationChange.Raise();
}

void SafeAreaFitter::Group::ResolutionChanged() {
    if (Screen::Current().size == _lastResolution)
        return;
    RecordScreen();
    onResolutionChange.Raise();
}

void SafeAreaFitter::Group::SafeAreaChanged() {
    const Rect safeArea = Screen::Current().SafeArea();
    if (std::exchange(_lastSafeArea, safeArea) != safeArea)
        for (SafeAreaFitter* helper : _helpers)
            helper->ApplySafeArea();
}

// A window that turns from tall to wide counts as a phone that is turned.
void SafeAreaFitter::Group::WatchScreen() {
    const bool wasLandscape = _lastResolution.x > _lastResolution.y;
    if (Screen::Current().IsLandscape() != wasLandscape)
        OrientationChanged();
    else
        ResolutionChanged();
    SafeAreaChanged();
}

void SafeAreaFitter::Group::RecordScreen() {
    _lastResolution = Screen::Current().size;
    IsLandscape = Screen::Current().IsLandscape();
}

void SafeAreaFitter::ApplySafeArea() {
    const Screen& screen = Screen::Current();
    if (!safeAreaTransform || screen.size.x <= 0 || screen.size.y <= 0)
        return;
    const Rect safe = screen.SafeArea();
    // Half the bottom inset again keeps the lowest buttons well away from the home indicator. The top stays
    // where it is, or the highest ones would reach into the notch.
    const Vec2 lift{0, safe.min.y / screen.size.y / 2};
    safeAreaTransform->SetAnchors(safe.min / screen.size + lift, safe.max / screen.size);

    const bool hasInset = safe.Size().y < screen.size.y;
    if (hasInset && notchBg)
        notchBg->SetActive(true);
    FitMore(lift.y, hasInset);
}

void SafeAreaFitter::OnCreate() {
    ownGroup._helpers.push_back(this);
    if (std::exchange(ownGroup._screenChangeVarsInitialized, true))
        return;
    ownGroup._lastResolution = Screen::Current().size;
    ownGroup._lastSafeArea = Screen::Current().SafeArea();
}

void SafeAreaFitter::Update() {
    if (ownGroup._helpers.front() == this)
        ownGroup.WatchScreen();
}

void SafeAreaFitter::OnDestroy() {
    std::erase(ownGroup._helpers, this);
}

} // namespace tarnvale
