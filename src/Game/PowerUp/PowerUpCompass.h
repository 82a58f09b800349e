#pragma once

#include "Game/PowerUp/PowerUpBase.h"

namespace Game {

class HiddenObject;

/// Sits in the middle of the view for a while, with its x-axis turned to one hidden object after another.
class PowerUpCompass : public PowerUpBase {
private:
    void OnStart() override;
    void OnUpdate() override;
    /// False when there is nothing left to point at.
    bool KeepOrChooseTarget();

    Engine::Handle<HiddenObject> target;
    float timeRemain = 0;
};

} // namespace Game
