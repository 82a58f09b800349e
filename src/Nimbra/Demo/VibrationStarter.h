#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Readies the vibration and reads the player's switch, as the game's start-up does, in a scene that has no game.
class VibrationStarter : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Nimbra
