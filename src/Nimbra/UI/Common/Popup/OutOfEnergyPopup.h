#pragma once

#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

namespace Engine {
class Text;
}

namespace Nimbra {

/// Tells the player how much energy there is, and how long the next will take.
class OutOfEnergyPopup : public BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<OutOfEnergyPopup>& schema);

    void OnOpenWindow(const IWindowParams* /*windowParams*/) override { Refresh(); }
    void UI_OnClickOK();

private:
    void OnUpdate() override { Refresh(); }

    void Refresh();

    Engine::Handle<Engine::Text> cooldownTxt;
    Engine::Handle<Engine::Text> amtText;
};

} // namespace Nimbra
