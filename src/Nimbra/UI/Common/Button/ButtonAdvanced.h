/*
 * Declares a button whose pointer and drag events other objects can follow through public signals.
 * The press, release, enter and exit overrides also pass the event to Button, whereas the drag and
 * drop ones only emit it.
 */
#pragma once

#include "Engine/UI/Button.h"

namespace Nimbra {

using PointerDataEvent = Engine::Signal<Engine::PointerEvent>;

/// A button that also publishes every pointer event that it gets.
class ButtonAdvanced : public Engine::Button, public Engine::DragHandler {
public:
    static void Describe(Engine::Schema<ButtonAdvanced>& schema);

    // A subclass that overrides one of these four has to call this version, or both the signal and
    // the button's own reaction are lost.
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override { onBeginDrag.Emit(event); }
    void OnDrag(const Engine::PointerEvent& event) override { onDrag.Emit(event); }
    void OnEndDrag(const Engine::PointerEvent& event) override { onEndDrag.Emit(event); }
    void OnDrop(const Engine::PointerEvent& event) override { onDrop.Emit(event); }

    PointerDataEvent onBeginDrag;
    PointerDataEvent onEndDrag;
    PointerDataEvent onBeginDrop; ///< Never raised: a drop has no beginning.
    PointerDataEvent onDrag;
    PointerDataEvent onDrop;
    PointerDataEvent onPointerDown;
    PointerDataEvent onPointerUp;
    PointerDataEvent onPointerEnter;
    PointerDataEvent onPointerExit;
};

} // namespace Nimbra
