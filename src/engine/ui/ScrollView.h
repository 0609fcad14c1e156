#pragma once

#include "engine/ui/Control.h"

namespace tarnvale {

/// A clipped window on taller content, dragged up and down with inertia.
class ScrollView : public Control {
public:
    /// Makes a view in `viewport`, with content as wide as it is.
    static ScrollView& Make(Object& viewport, float contentHeight);

    explicit ScrollView(Object& content);

    /// Hangs from the top of the view.
    Object& Content() const { return *content; }
    /// 1 is the top and 0 the bottom.
    float Position() const;
    void SetPosition(float position);
    /// Scrolls to have a rectangle of the content as near the middle as it can be.
    void Reveal(const Object& item);

    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 point, Vec2 step) override;
    void OnDragEnd() override { held = false; }
    void OnWheel(float notches) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);

    Ref<Object> content;
    float velocity = 0;
    bool held = false;
};

} // namespace tarnvale
