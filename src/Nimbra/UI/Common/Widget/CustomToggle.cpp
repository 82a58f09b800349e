/*
 * Keeps exactly one of two objects active to match the toggle. InitStates finds the objects and
 * subscribes to changes, and has to run before OnEnable, which reads the toggle to show the right
 * state from the start.
 */
#include "Nimbra/UI/Common/Widget/CustomToggle.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<CustomToggle> CustomToggleType;
}

void CustomToggle::Describe(Engine::Schema<CustomToggle>& schema) {
    schema.Field("offState", &CustomToggle::offState)
        .Field("onState", &CustomToggle::onState)
        .Field("toggle", &CustomToggle::toggle);
}

void CustomToggle::InitStates() {
    if (!toggle)
        toggle = Owner().Require<Engine::Toggle>();
    changes = toggle->onValueChanged.Connect([this](bool isOn) { OnValueChanged(isOn); });
    // Objects given in scene data win, so the order of the children matters only for those left
    // unset.
    if (!offState)
        offState = Owner().Child(0);
    if (!onState)
        onState = Owner().Child(1);
}

void CustomToggle::OnValueChanged(bool isOn) {
    if (!toggle || !offState || !onState)
        InitStates();
    offState->SetActive(!isOn);
    onState->SetActive(isOn);
}

} // namespace Nimbra
