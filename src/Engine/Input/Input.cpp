/*
 * Turns the queue of platform events into the state that one frame sees. `BeginFrame` clears what
 * lasts a single frame, then offers events from the front to the `Take` overloads until one
 * refuses. That event and all behind it stay queued in order, so a refusal by one device also
 * delays the others.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/RunState.h"

namespace Engine {

namespace {
bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}
} // namespace

Input& Input::Current() {
    return RunState<Input>();
}

void Input::BeginFrame() {
    mouseChanged = false;
    mouseMoved = false;
    wheel = 0;
    keystrokes.clear();
    // Must come before the phases are reset, or an ended touch would turn stationary and stay
    // listed.
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2{0};
    }
    std::size_t taken = 0;
    while (taken < queue.size() && std::visit([this](const auto& event) { return Take(event); }, queue[taken]))
        ++taken;
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(taken));
}

bool Input::Take(const MouseMoved& event) {
    if (mouseChanged)
        return false;
    mouseMoved = mouseMoved || mousePosition != event.position;
    mousePosition = event.position;
    return true;
}

// While the button is held, a release at a new spot moves the pointer now and is refused; the next
// frame takes it, as the same position no longer counts as movement.
bool Input::Take(const MouseButton& event) {
    // The last stretch of a drag is seen before its release.
    if (!Take(MouseMoved{event.position}) || (mouseHeld && mouseMoved))
        return false;
    mouseChanged = mouseHeld != event.down;
    mouseHeld = event.down;
    return true;
}

bool Input::Take(const WheelTurned& event) {
    wheel += event.steps;
    return true;
}

bool Input::Take(const FingerChanged& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        // Consumed, so that a stray event of an unlisted finger does not block the queue.
        if (event.phase != TouchPhase::Began)
            return true;
        if (std::ranges::any_of(touches, IsOver))
            return false; // Two taps in quick succession are not a pinch.
        touches.push_back({FreeTouchId(), TouchPhase::Began, event.position, Vec2{0}, event.finger});
        return true;
    }
    const bool moves = event.phase == TouchPhase::Moved || event.phase == TouchPhase::Began;
    // A touch shows one phase in a frame: moves add up, but an end after a move, or anything after
    // a beginning, waits.
    if (touch->phase != TouchPhase::Stationary && !(touch->phase == TouchPhase::Moved && moves))
        return false;
    touch->phase = moves ? TouchPhase::Moved : event.phase;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool Input::Take(const Keystroke& event) {
    // One command key to a frame keeps the order between those who read text and those who read keys.
    const auto isCommand = [](const Keystroke& stroke) { return stroke.text.empty() && stroke.key != Key::Other; };
    if (!keystrokes.empty() && (isCommand(event) || isCommand(keystrokes.back())))
        return false;
    keystrokes.push_back(event);
    return true;
}

// With ids 0 and 2 listed it gives 1.
int Input::FreeTouchId() const {
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::id) != touches.end())
        ++id;
    return id;
}

} // namespace Engine
