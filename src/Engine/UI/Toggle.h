#pragma once

#include "Engine/UI/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Selectable {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    /// Raises the event when the value changes, after the others of its group have been switched off.
    void SetIsOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;

private:
    void OnPlaced() override;
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    Handle<ToggleGroup> group;
    Handle<Object> checkmark;
    bool isOn = false;
};

} // namespace Engine
