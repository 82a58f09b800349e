#include "Nimbra/UI/UIManager/PointerScreen.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<PointerScreen> PointerScreenType;
}

std::optional<PointerEvent> PointerScreen::GetPointer(int index) const {
    if (index < 0 || index >= PointerCount())
        return std::nullopt;
    return pointerList[static_cast<std::size_t>(index)];
}

void PointerScreen::OnPointerDown(const PointerEvent& data) {
    pointerList.push_back(data);
    GetEvents().OnPointerDownEvent.Emit(data);
}

void PointerScreen::OnPointerUp(const PointerEvent& data) {
    GetEvents().OnPointerUpEvent.Emit(data);
    if (const auto entry = EntryOf(data); entry != pointerList.end())
        pointerList.erase(entry);
}

void PointerScreen::OnDrag(const PointerEvent& data) {
    if (const auto entry = EntryOf(data); entry != pointerList.end())
        *entry = data;
    GetEvents().OnDragEvent.Emit(data);
}

void PointerScreen::OnFocusChanged(bool hasFocus) {
    if (hasFocus)
        return;
    // The releases go to another window now, and no listener should believe that a finger is still down.
    for (const PointerEvent& pointer : std::vector{pointerList})
        GetEvents().OnPointerUpEvent.Emit(pointer);
    pointerList.clear();
}

std::vector<PointerEvent>::iterator PointerScreen::EntryOf(const PointerEvent& data) {
    return std::ranges::find(pointerList, data.pointerId, &PointerEvent::pointerId);
}

} // namespace Nimbra
