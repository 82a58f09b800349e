#pragma once

#include "Engine/Core/Math.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in this frame. It is still listed in the frame in which it ends.
struct Touch {
    int id = 0; ///< The lowest number that was free when it began.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};           ///< Since the previous frame.
    std::int64_t finger = 0; ///< The platform's name for it.
};

enum class Key { Other, Return, Tab, Up, Down, Left, Right, Home, End, Backspace, Delete, Escape };

/// What the platform reports, in screen points.
struct MouseMoved {
    Vec2 position;
};
/// The left button.
struct MouseButton {
    Vec2 position;
    bool down;
};
struct WheelTurned {
    float steps; ///< Positive away from the player.
};
struct FingerChanged {
    std::int64_t finger;
    TouchPhase phase;
    Vec2 position;
};
/// A key going down, or the text that the player has typed.
struct Keystroke {
    Key key = Key::Other;
    std::string text; ///< UTF-8. When it is not empty, `key` means nothing.
};
using InputEvent = std::variant<MouseMoved, MouseButton, WheelTurned, FingerChanged, Keystroke>;

/// The state of mouse, touches and keys in this frame. Events are queued, and a frame takes only as many as it can
/// show: a press and its release that arrive together are seen in two frames, each at its own position.
class Input {
public:
    static Input& Current();

    Vec2 MousePosition() const { return mousePosition; }
    bool MouseHeld() const { return mouseHeld; }
    bool MousePressed() const { return mouseChanged && mouseHeld; }
    bool MouseReleased() const { return mouseChanged && !mouseHeld; }
    float Wheel() const { return wheel; }

    /// In the order in which they began.
    std::span<const Touch> Touches() const { return touches; }
    std::span<const Keystroke> Keystrokes() const { return keystrokes; }

    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    /// For the application alone.
    void BeginFrame();

private:
    // Each gives false for an event that must wait for the next frame.
    bool Take(const MouseMoved& event);
    bool Take(const MouseButton& event);
    bool Take(const WheelTurned& event);
    bool Take(const FingerChanged& event);
    bool Take(const Keystroke& event);

    int FreeTouchId() const;

    std::vector<InputEvent> queue; ///< Not a deque, which allocates as events pass through it.
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    Vec2 mousePosition{-1};
    float wheel = 0;
    bool mouseHeld = false;
    bool mouseChanged = false; ///< The button has gone down or up in this frame.
    bool mouseMoved = false;
};

} // namespace Engine
