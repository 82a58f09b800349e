#pragma once

#include "Engine/UI/Button.h"

namespace Nimbra {

/// Locks the button on its object for a while after each click.
class CooldownButton : public Engine::Component {
public:
    static void Describe(Engine::Schema<CooldownButton>& schema);

    void OnClick();

private:
    void OnCreate() override;
    void OnUpdate() override;

    float cooldown = 0; ///< Seconds of game time.
    Engine::Handle<Engine::Button> button;
    float timer = 0;
};

} // namespace Nimbra
