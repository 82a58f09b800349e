/*
 * Handles press, release, enter and exit in two steps: the matching signal is emitted first, and
 * then the event goes on to Button. Listeners therefore hear of an event before the button itself
 * reacts to it. The drag and drop signals are emitted in the header, without a base call.
 */
#include "Nimbra/UI/Common/Button/ButtonAdvanced.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<ButtonAdvanced> ButtonAdvancedType;
}

void ButtonAdvanced::Describe(Schema<ButtonAdvanced>& schema) {
    schema.Base<Button>()
        .Field("onBeginDrag", &ButtonAdvanced::onBeginDrag)
        .Field("onEndDrag", &ButtonAdvanced::onEndDrag)
        .Field("onBeginDrop", &ButtonAdvanced::onBeginDrop)
        .Field("onDrag", &ButtonAdvanced::onDrag)
        .Field("onDrop", &ButtonAdvanced::onDrop)
        .Field("onPointerDown", &ButtonAdvanced::onPointerDown)
        .Field("onPointerUp", &ButtonAdvanced::onPointerUp)
        .Field("onPointerEnter", &ButtonAdvanced::onPointerEnter)
        .Field("onPointerExit", &ButtonAdvanced::onPointerExit);
}

void ButtonAdvanced::OnPointerDown(const PointerEvent& event) {
    onPointerDown.Emit(event);
    // Without this call the base button would never learn of the press; the same holds for the
    // three overrides below.
    Button::OnPointerDown(event);
}

void ButtonAdvanced::OnPointerUp(const PointerEvent& event) {
    onPointerUp.Emit(event);
    Button::OnPointerUp(event);
}

void ButtonAdvanced::OnPointerEnter(const PointerEvent& event) {
    onPointerEnter.Emit(event);
    Button::OnPointerEnter(event);
}

void ButtonAdvanced::OnPointerExit(const PointerEvent& event) {
    onPointerExit.Emit(event);
    Button::OnPointerExit(event);
}

} // namespace Nimbra
