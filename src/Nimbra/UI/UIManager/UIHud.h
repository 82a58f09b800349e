#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Canvas;
}

namespace Nimbra {

/// The root of the HUD. It registers the widgets beneath it, which run on while the HUD is hidden.
class UIHud : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIHud>& schema);

    void ShowHUD();
    void HideHUD();
    bool IsVisible() const;

private:
    void OnCreate() override;

    Engine::Handle<Engine::Canvas> canvas;
};

} // namespace Nimbra
