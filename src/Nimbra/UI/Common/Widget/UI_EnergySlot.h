#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

namespace Nimbra {

/// Shows the player's energy and its countdown.
class UI_EnergySlot : public Engine::Component {
public:
    static void Describe(Engine::Schema<UI_EnergySlot>& schema);

protected:
    void OnEnable() override;
    virtual void OnEnergyChanged(int /*amt*/) { Refresh(); }

private:
    void OnUpdate() override;

    void Refresh();

    Engine::Handle<Engine::Text> cooldownTxt;
    Engine::Handle<Engine::Text> currentAmtTxt;
    float _accumulatedWaitTime = 0;
};

} // namespace Nimbra
