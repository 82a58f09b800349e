#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UIComponent.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

namespace Nimbra {

/// A surface whose pointer events anybody can listen to, without a reference to it.
class PointerScreen : public SceneSingletonBase<PointerScreen>,
                      public Engine::PointerHandler,
                      public Engine::DragHandler {
public:
    using PointerSignal = Engine::Signal<const Engine::PointerEvent&>;
    using PointerEventHandler = PointerSignal::Listener;

    /// They last for the run, whether or not there is a surface.
    struct Events {
        PointerSignal OnPointerClickEvent;
        PointerSignal OnPointerDownEvent;
        PointerSignal OnPointerUpEvent;
        PointerSignal OnDragEvent;
        PointerSignal OnBeginDragEvent;
        PointerSignal OnEndDragEvent;
    };

    static Events& GetEvents() { return Engine::RunState<Events>(); }

    /// How many pointers are down on the surface.
    int PointerCount() const { return static_cast<int>(pointerList.size()); }
    /// In the order in which they were pressed; nothing past the last.
    std::optional<Engine::PointerEvent> GetPointer(int index) const;

    void OnPointerClick(const Engine::PointerEvent& data) override { GetEvents().OnPointerClickEvent.Emit(data); }
    void OnPointerDown(const Engine::PointerEvent& data) override;
    void OnPointerUp(const Engine::PointerEvent& data) override;
    void OnDrag(const Engine::PointerEvent& data) override;
    void OnBeginDrag(const Engine::PointerEvent& data) override { GetEvents().OnBeginDragEvent.Emit(data); }
    void OnEndDrag(const Engine::PointerEvent& data) override { GetEvents().OnEndDragEvent.Emit(data); }

private:
    void OnFocusChanged(bool hasFocus) override;

    std::vector<Engine::PointerEvent>::iterator EntryOf(const Engine::PointerEvent& data);

    std::vector<Engine::PointerEvent> pointerList;
};

} // namespace Nimbra
