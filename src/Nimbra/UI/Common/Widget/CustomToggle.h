#pragma once

#include "Engine/UI/Toggle.h"

namespace Nimbra {

/// Shows one object while a toggle is off and another while it is on.
class CustomToggle : public Engine::Component {
public:
    static void Describe(Engine::Schema<CustomToggle>& schema);

    /// Fills in what is missing: the toggle of this object, the first child for off and the second for on.
    void InitStates();
    void OnValueChanged(bool isOn);

private:
    void OnCreate() override { InitStates(); }
    void OnEnable() override { OnValueChanged(toggle->IsOn()); }

    Engine::Handle<Engine::Object> offState;
    Engine::Handle<Engine::Object> onState;
    Engine::Handle<Engine::Toggle> toggle;
    Engine::Subscription changes;
};

} // namespace Nimbra
