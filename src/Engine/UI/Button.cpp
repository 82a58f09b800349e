/*
 * Registers Button as a component type and passes a pointer click on to onClick only while the
 * control is interactable.
 */
#include "Engine/UI/Button.h"

#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<Button> ButtonType;
} // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable())
        onClick.Emit();
}

} // namespace Engine
