#pragma once

#include "engine/ui/UiRect.h"

namespace tarnvale {

struct SafeAreaFitterWiring {
    /// Stretched over the safe area. It is a child of the canvas. Without it nothing is fitted.
    Ref<UiRect> safeAreaTransform;
    /// Switched on once the screen has an inset, and never off.
    Ref<Object> notchBg = {};
};

/// Keeps a canvas's interface clear of the notch and the home indicator. It sits on the canvas's object.
/// Scenes use one of the two kinds in CanvasHelper.h.
class SafeAreaFitter : public Wired<SafeAreaFitterWiring> {
public:
    /// What the fitters of one kind share. The oldest of them watches the screen for all.
    class Group {
    public:
        Event<> onOrientationChange;
        Event<> onResolutionChange;
        /// False until the screen first changes.
        bool IsLandscape = false;

        /// These two need at least one fitter.
        Vec2 GetCanvasSize() const;
        Vec2 GetSafeAreaSize() const;

        /// Only a changed safe area has the canvases fitted again.
        void OrientationChanged();
        void ResolutionChanged();
        void SafeAreaChanged();

    private:
        friend class SafeAreaFitter;

        void WatchScreen();
        void RecordScreen();

        std::vector<SafeAreaFitter*> _helpers;
        bool _screenChangeVarsInitialized = false;
        Vec2 _lastResolution{0};
        Rect _lastSafeArea;
    };

    void ApplySafeArea();

    void OnCreate() override;
    void OnStart() override { ApplySafeArea(); }
    void Update() override;
    void OnDestroy() override;

protected:
    SafeAreaFitter(SafeAreaFitterWiring wiring, Group& group) : Wired(std::move(wiring)), ownGroup(group) {}

    /// `lift` is how far the safe area's bottom was raised, as a fraction of the canvas's height.
    virtual void FitMore(float /*lift*/, bool /*hasInset*/) {}

private:
    Group& ownGroup;
};

} // namespace tarnvale
