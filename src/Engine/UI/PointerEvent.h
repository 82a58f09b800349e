#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// One finger or the mouse, in screen points.
struct PointerEvent {
    static constexpr int MouseId = -1;

    int pointerId = MouseId; ///< Else a touch's id.
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0}; ///< Since the previous frame.
};

/// For a component that pointers can press. Its whole rectangle catches them, and a press on something beneath its
/// object reaches it unless a nearer object has a handler.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every press: at the release, or when another object has taken the pointer for a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Pressed and released on this object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// The same for drags and the wheel, which pass through objects that only take presses.
class DragHandler {
public:
    /// A pointer has gone down and may come to drag. True uses the press up, so that it clicks nothing.
    virtual bool OnGrab() { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// A drag, of whatever object, has been released over this one.
    virtual void OnDrop(const PointerEvent& /*event*/) {}
    /// Steps are positive away from the player. False passes them on to the handlers further up.
    virtual bool OnScroll(float /*steps*/) { return false; }

protected:
    ~DragHandler() = default;
};

} // namespace Engine
