#pragma once

#include "Engine/Core/Math.h"
#include "Game/PowerUp/PowerUpBase.h"

namespace Game {

class Clickable;

/// Takes the view to the nearest hidden object, or else to an interactable, and marks it until it is tapped.
class PowerUpMagnifier : public PowerUpBase {
private:
    void OnStart() override;
    void PointAt(Clickable& target, Engine::Vec3 position);
};

} // namespace Game
