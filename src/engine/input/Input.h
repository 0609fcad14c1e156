#pragma once

#include "engine/core/Ambient.h"
#include "engine/math/Math.h"

#include <deque>
#include <vector>

namespace tarnvale {

enum class TouchPhase { Began, Moved, Stationary, Ended };
enum class Key { Space };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In pixels from the bottom left: now, a frame ago, and at the press.
    Vec2 position{0};
    Vec2 previous{0};
    Vec2 start{0};
    /// Whether the interface was under it as this frame began, and at the press.
    bool isOverUi = false;
    bool beganOverUi = false;
    /// It has been further from its start than a tap strays.
    bool isDrag = false;
};

/// What the player is doing in this frame. The mouse is touch 0 and the wheel is a pinch.
class Input : public Ambient<Input> {
public:
    /// The pinch that one notch of the wheel stands for.
    static constexpr float kPinchPerNotch = 1.12f;

    /// Oldest first. A touch is still listed in the frame in which it ends.
    const std::vector<Touch>& Touches() const { return touches; }
    /// The primary pointer is the first touch.
    bool PointerWentDown() const { return !touches.empty() && touches[0].phase == TouchPhase::Began; }
    bool PointerWentUp() const { return !touches.empty() && touches[0].phase == TouchPhase::Ended; }
    /// Where it is or last was.
    Vec2 PointerPosition() const { return pointer; }
    bool IsAnyTouchOverUi() const;
    /// How much the fingers spread in this frame; 1 is not at all.
    float Pinch() const { return pinch; }
    bool KeyWentDown(Key key) const;

    /// What the window reports. It takes effect in the next frame, a press and its release never in the same.
    void Press(int id, Vec2 position) { reports.push_back({id, TouchPhase::Began, position}); }
    void Move(int id, Vec2 position) { reports.push_back({id, TouchPhase::Moved, position}); }
    void Release(int id, Vec2 position) { reports.push_back({id, TouchPhase::Ended, position}); }
    void Wheel(float factor) { wheel *= factor; }
    void PressKey(Key key) { reportedKeys.push_back(key); }

private:
    friend class Engine;
    friend class PointerRouter;

    struct Report {
        int id;
        TouchPhase phase;
        Vec2 position;
    };

    void BeginFrame();
    bool Apply(const Report& report);
    float FingerSpread() const;

    std::vector<Touch> touches;
    std::deque<Report> reports;
    std::vector<Key> keys;
    std::vector<Key> reportedKeys;
    Vec2 pointer{0};
    float pinch = 1;
    float wheel = 1;
};

} // namespace tarnvale
