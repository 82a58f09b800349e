/*
 * Turns one pointer's positions and presses into handler calls. MoveTo records what lies beneath,
 * and the other methods work from that record, except that Release looks again. Presses and drags
 * have separate targets, each the nearest object upwards with a fitting handler, and a drag can
 * take the pointer away from the pressed object.
 */
#include "Engine/UI/Pointer.h"

#include "Engine/Core/Guard.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"

#include <glm/geometric.hpp>

namespace Engine {

namespace {

constexpr float DragThreshold = 20; ///< Canvas units.

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The object itself or its nearest ancestor with such a handler.
template <class Handler>
Object* Nearest(Object* object) {
    const auto handles = [](const auto& component) { return AsRunning<Handler>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), handles))
        object = object->Parent();
    return object;
}

/// Calls each of the object's handlers that still runs when its turn comes.
template <class Handler, class Call>
void ForEach(const Handle<Object>& target, const Call& call) {
    const Object* object = target.Get();
    // The size is read again on each pass, because a handler may add or remove components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (auto* handler = AsRunning<Handler>(*object->Components()[i]))
            Guard(*object, [&] { call(*handler); });
    }
}

template <class Handler>
void Tell(const Handle<Object>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    ForEach<Handler>(target, [&](Handler& handler) { (handler.*method)(event); });
}

} // namespace

void Pointer::MoveTo(Vec2 position) {
    event.delta = position - std::exchange(event.position, position);
    hit = Canvas::ObjectAt(position);
    overUI = static_cast<bool>(hit);
}

void Pointer::AnnounceMove() {
    Hover(hit.Get());
    if (!grabbed || event.delta == Vec2{0})
        return;
    // At a scale factor of 2 the pointer must travel more than 40 screen points.
    if (!dragging && glm::distance(event.position, event.pressPosition) > DragThreshold * Canvas::ScaleFactor())
        BeginDrag();
    // Not an else: the move that begins a drag is also delivered as its first OnDrag.
    if (dragging)
        Tell(grabbed, &DragHandler::OnDrag, event);
}

void Pointer::Press() {
    event.pressPosition = event.position;
    event.delta = Vec2{0};
    grabbed = Nearest<DragHandler>(hit.Get());
    bool usedUp = false;
    // OnGrab stands before `||` so that each handler is asked, even after one has used up the
    // press.
    ForEach<DragHandler>(grabbed, [&usedUp](DragHandler& handler) { usedUp = handler.OnGrab() || usedUp; });
    pressed = usedUp ? nullptr : Nearest<PointerHandler>(hit.Get());

    const auto* control = pressed ? pressed->Get<Selectable>() : nullptr;
    // Pressing anything but an interactable control clears the selection. This comes before
    // OnPointerDown, so a control is already selected when it hears of the press.
    EventSystem::Select(control && control->IsInteractable() ? pressed.Get() : nullptr);
    Tell(pressed, &PointerHandler::OnPointerDown, event);
}

void Pointer::Release() {
    // Looked up anew: another pointer's click in this frame may have covered what this one pressed.
    const Handle<Object> under = Canvas::ObjectAt(event.position);
    // Emptied here so that Cancel below doesn't send OnPointerUp a second time.
    const Handle<Object> released = std::exchange(pressed, nullptr);
    // Decided before OnPointerUp, whose handlers may change the scene. Two null handles also
    // compare equal, but telling a null target calls nothing.
    const bool clicks = Nearest<PointerHandler>(under.Get()) == released.Get();
    Tell(released, &PointerHandler::OnPointerUp, event);
    if (clicks)
        Tell(released, &PointerHandler::OnPointerClick, event);
    // The drop reaches its target before Cancel sends OnEndDrag to the dragged object.
    if (dragging)
        Tell(Nearest<DragHandler>(under.Get()), &DragHandler::OnDrop, event);
    Cancel();
}

void Pointer::Cancel() {
    Tell(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
    if (std::exchange(dragging, false))
        Tell(grabbed, &DragHandler::OnEndDrag, event);
    grabbed = nullptr;
}

void Pointer::Scroll(float steps) {
    bool taken = false;
    // Climbs until some object takes the steps; all handlers on that object still hear of them.
    for (Object* object = hit.Get(); object && !taken; object = object->Parent())
        ForEach<DragHandler>(object, [&](DragHandler& handler) { taken = handler.OnScroll(steps) || taken; });
}

void Pointer::Hover(Object* object) {
    if (std::exchange(hovered, object) == Handle{object})
        return;
    // Moving between two children of one handler's object finds the same target, so no exit or
    // enter is sent.
    const Handle<Object> target = Nearest<PointerHandler>(object);
    if (target == entered)
        return;
    Tell(std::exchange(entered, target), &PointerHandler::OnPointerExit, event);
    Tell(target, &PointerHandler::OnPointerEnter, event);
}

void Pointer::BeginDrag() {
    dragging = true;
    // The pressed object gets its OnPointerUp now and can't be clicked later. If it is also the
    // drag's target it stays pressed, and may still be clicked on release.
    if (pressed != grabbed)
        Tell(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
    Tell(grabbed, &DragHandler::OnBeginDrag, event);
}

} // namespace Engine
