#pragma once

#include "Engine/Async/Routine.h"
#include "Game/PowerUp/PowerUpBase.h"

namespace Game {

class HiddenObject;

/// Pulls the nearest hidden objects to the children of its child "Point", and finds them.
class PowerUpMagnet : public PowerUpBase {
public:
    static void Describe(Engine::Schema<PowerUpMagnet>& schema);

private:
    void OnStart() override { StartRoutine(Attract()); }
    Engine::Routine Attract();
    void Pull(HiddenObject& item, int anchor) const;

    int findAmount = 3;
};

} // namespace Game
