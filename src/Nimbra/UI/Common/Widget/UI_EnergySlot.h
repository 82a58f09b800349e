/*
 * Declares a widget that redraws its two texts by counter and by broadcast, and lets subclasses
 * change the response to the broadcast.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Nimbra/Tools/Common/Helper/SecondCounter.h"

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
    // An override that still wants the texts redrawn at once must call this version, as Refresh is
    // private.
    virtual void OnEnergyChanged(int /*amt*/) { Refresh(); }

private:
    void OnUpdate() override;

    void Refresh();

    Engine::Handle<Engine::Text> cooldownTxt;
    Engine::Handle<Engine::Text> currentAmtTxt;
    SecondCounter _accumulatedWaitTime;
};

} // namespace Nimbra
