#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"

namespace Nimbra {

/// Makes an image's sprite follow the toggle on this object.
class ToggleSpriteSwap : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToggleSpriteSwap>& schema);

    /// Goes by the toggle, not by the argument, which an earlier listener may have made stale.
    void OnToggleValueChange(bool isOn);

private:
    void OnCreate() override;
    void OnEnable() override { OnToggleValueChange(toggle->IsOn()); }

    Engine::Handle<Engine::Image> targetImage;
    Engine::Asset<Engine::Sprite> spriteOn;
    Engine::Asset<Engine::Sprite> spriteOff;
    Engine::Handle<Engine::Toggle> toggle;
};

} // namespace Nimbra
