/*
 * A click starts a countdown that OnUpdate runs down; the button is locked meanwhile and unlocked
 * in the update in which the timer reaches zero or passes it.
 */
#include "Nimbra/UI/Common/Button/CooldownButton.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<CooldownButton> CooldownButtonType;
}

void CooldownButton::Describe(Engine::Schema<CooldownButton>& schema) {
    schema.Field("cooldown", &CooldownButton::cooldown);
}

void CooldownButton::OnClick() {
    timer = cooldown;
    // A cooldown of 0 must not lock the button: OnUpdate returns early then and would never unlock
    // it.
    if (timer > 0)
        button->SetInteractable(false);
}

void CooldownButton::OnCreate() {
    button = Owner().Get<Engine::Button>();
    if (button)
        WhileAlive(button->onClick.Connect([this] { OnClick(); }));
}

void CooldownButton::OnUpdate() {
    if (timer <= 0)
        return;
    timer -= Engine::Time::Delta();
    if (timer <= 0)
        button->SetInteractable(true);
}

} // namespace Nimbra
