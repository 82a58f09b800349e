/*
 * Sets the sprite whenever the toggle changes, and again each time the component is enabled, which
 * picks up changes made in the meantime. Without a target image nothing is set.
 */
#include "Nimbra/UI/Common/Utils/ToggleSpriteSwap.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<ToggleSpriteSwap> ToggleSpriteSwapType;
}

void ToggleSpriteSwap::Describe(Engine::Schema<ToggleSpriteSwap>& schema) {
    schema.Field("targetImage", &ToggleSpriteSwap::targetImage)
        .Field("spriteOn", &ToggleSpriteSwap::spriteOn)
        .Field("spriteOff", &ToggleSpriteSwap::spriteOff);
}

void ToggleSpriteSwap::OnToggleValueChange(bool /*isOn*/) {
    if (targetImage)
        targetImage->SetSprite(toggle->IsOn() ? spriteOn : spriteOff);
}

void ToggleSpriteSwap::OnCreate() {
    // Must run before OnEnable and the listener, which both use the toggle untested.
    toggle = Owner().Require<Engine::Toggle>();
    WhileAlive(toggle->onValueChanged.Connect([this](bool isOn) { OnToggleValueChange(isOn); }));
}

} // namespace Nimbra
