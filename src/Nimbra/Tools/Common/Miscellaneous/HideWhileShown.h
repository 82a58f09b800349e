#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Object;
}

namespace Nimbra {

/// Switches another object off while its own object shows, and back on afterwards if it was on before.
class HideWhileShown : public Engine::Component {
public:
    static void Describe(Engine::Schema<HideWhileShown>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// May be gone, such as a testers' tool in a player's game.
    Engine::Handle<Engine::Object> target;
    bool wasShown = false;
};

} // namespace Nimbra
