#pragma once

#include "Engine/UI/PointerEvent.h"

namespace Engine {

class Object;

/// Turns the frame's input into calls of the canvases' handlers.
namespace EventSystem {

/// Whether the mouse, or the touch of that id, was over UI when this frame began. A touch counts in its last frame too.
bool IsPointerOverUI(int pointerId = PointerEvent::MouseId);

/// The object of the control that was pressed last, which gets the keys; null after a press on anything else.
Object* Selected();
void Select(Object* object);

/// For the application alone.
void Update();

} // namespace EventSystem

} // namespace Engine
