#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Scene/Component.h"

namespace Game {

/// Switches its object off a while after each time it is switched on.
class DelayHide : public Engine::Component {
public:
    static void Describe(Engine::Schema<DelayHide>& schema);

private:
    void OnEnable() override;
    Engine::Routine HideLater();

    float delay = 0; ///< Seconds of game time.
};

} // namespace Game
