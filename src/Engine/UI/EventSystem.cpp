/*
 * Feeds each frame's mouse, touches and keystrokes to pointers and to the selected control. Update
 * first moves all pointers, then announces presses, releases and scrolling, and sends keys last,
 * so a key reaches the control that a press in the same frame selected. Pointers and selection
 * live in state shared by the run.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/Guard.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Selectable.h"

namespace Engine::EventSystem {

namespace {

struct State {
    Pointer& Finger(int id) {
        // Ids serve as indices and must not be negative: id 2 on an empty list creates pointers 0,
        // 1 and 2. Growth may move the list, which ends earlier references into it.
        while (std::ssize(fingers) <= id)
            fingers.emplace_back(static_cast<int>(fingers.size()));
        return fingers[static_cast<std::size_t>(id)];
    }

    Pointer mouse{PointerEvent::MouseId};
    std::vector<Pointer> fingers; ///< By touch id, whether down or not.
    Handle<Object> selected;
};

void Announce(Pointer& mouse, const Input& input) {
    mouse.AnnounceMove();
    // Press comes before release, so a click that begins and ends within one frame still arrives
    // as both.
    if (input.MousePressed())
        mouse.Press();
    if (input.MouseReleased())
        mouse.Release();
    if (input.Wheel() != 0)
        mouse.Scroll(input.Wheel());
}

void Announce(Pointer& finger, TouchPhase phase) {
    finger.AnnounceMove();
    switch (phase) {
    case TouchPhase::Began: finger.Press(); break;
    case TouchPhase::Ended:
        finger.Release();
        finger.Leave();
        break;
    case TouchPhase::Cancelled:
        finger.Cancel();
        finger.Leave();
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: break;
    }
}

void Announce(const Keystroke& stroke) {
    // Looked up anew for each keystroke, so when one key changes the selection, the next goes to
    // the new control.
    Selectable* control = Selected() ? Selected()->Get<Selectable>() : nullptr;
    if (control && control->IsRunning() && control->IsInteractable())
        Guard(control->Owner(), [&] { control->OnKey(stroke); });
}

} // namespace

bool IsPointerOverUI(int pointerId) {
    auto& state = RunState<State>();
    if (pointerId == PointerEvent::MouseId)
        return state.mouse.IsOverUI();
    // Pointers of lifted fingers stay in the list, so the id must also be among the current
    // touches.
    return std::ranges::count(Input::Current().Touches(), pointerId, &Touch::id) > 0 &&
           state.Finger(pointerId).IsOverUI();
}

Object* Selected() {
    return RunState<State>().selected.Get();
}

void Select(Object* object) {
    // The selection is replaced before OnDeselect runs, so a handler that asks for Selected gets
    // the new object. Selecting the same object again deselects nothing.
    const Object* previous = std::exchange(RunState<State>().selected, object).Get();
    if (Selectable* control = previous && previous != object ? previous->Get<Selectable>() : nullptr)
        Guard(*previous, [control] { control->OnDeselect(); });
}

void Update() {
    auto& state = RunState<State>();
    const Input& input = Input::Current();
    state.mouse.MoveTo(input.MousePosition());
    // Also creates the pointers of all current touches, so a handler that calls IsPointerOverUI
    // can't make the list grow while one of them is in use.
    for (const Touch& touch : input.Touches())
        state.Finger(touch.id).MoveTo(touch.position);

    Announce(state.mouse, input);
    for (const Touch& touch : input.Touches())
        Announce(state.Finger(touch.id), touch.phase);
    for (const Keystroke& stroke : input.Keystrokes())
        Announce(stroke);
}

} // namespace Engine::EventSystem
