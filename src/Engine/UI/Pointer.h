#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

/// Follows one finger or the mouse over the canvases, and tells the handlers what it does.
class Pointer {
public:
    explicit Pointer(int id) : event{id} {}

    bool IsOverUI() const { return overUI; }

    /// Begins the frame. It calls no handler, so all pointers can see the same scene.
    void MoveTo(Vec2 position);
    /// Tells of the move: exit, enter and drag.
    void AnnounceMove();

    void Press();
    void Release();
    /// Ends a press with no click or drop.
    void Cancel();
    /// For a finger that has been lifted.
    void Leave() { Hover(nullptr); }
    void Scroll(float steps);

private:
    void Hover(Object* object);
    void BeginDrag();

    PointerEvent event;
    Handle<Object> hit;     ///< What lay under it when the frame began.
    Handle<Object> hovered; ///< The same as last announced.
    Handle<Object> entered; ///< The object whose handlers were told of that.
    Handle<Object> pressed;
    Handle<Object> grabbed; ///< The object that a drag goes to.
    bool dragging = false;
    bool overUI = false;
};

} // namespace Engine
