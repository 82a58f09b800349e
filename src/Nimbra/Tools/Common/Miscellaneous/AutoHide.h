#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Switches its object off a while after each time it is enabled, or as soon as it is disabled.
class AutoHide : public Engine::Component {
public:
    static void Describe(Engine::Schema<AutoHide>& schema);

private:
    void OnEnable() override { StartRoutine(HideLater()); }
    void OnDisable() override;

    Engine::Routine HideLater();

    float delay = 1; ///< Seconds of game time.
    /// Leaves the object's own switch alone when the component, or a parent, is switched off.
    bool onDisableKeepActivation = false;
};

} // namespace Nimbra
