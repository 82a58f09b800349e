/*
 * Keeps an on/off value, its checkmark and its group in step. Clicks and callers both go through
 * `SetIsOn`, which stores the value before anything else runs, so a nested call with the same
 * value ends at once.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine {

namespace {
const ComponentType<Toggle> ToggleType;
} // namespace

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Handler("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    if (std::exchange(isOn, value) == value)
        return;
    ShowValue();
    if (isOn && group)
        group->SwitchOffAllBut(*this);
    if (isOn == value) // Unless a listener of another has switched it back.
        onValueChanged.Emit(value);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    // In a group a click always asks for on, so clicking the toggle that is on changes nothing and
    // raises no event.
    if (IsInteractable())
        SetIsOn(group || !isOn);
}

void Toggle::OnPlaced() {
    Selectable::OnPlaced();
    if (group)
        group->Join(*this);
}

void Toggle::ShowValue() {
    if (checkmark)
        checkmark->SetActive(isOn);
}

} // namespace Engine
