#pragma once

#include "Engine/Core/Time.h"

namespace Nimbra {

/// Gathers game time for something that happens once a second.
class SecondCounter {
public:
    /// Call it once a frame. True when a second is full; a long frame leaves its surplus for the following ones.
    bool Advance() {
        gathered += Engine::Time::Delta();
        if (gathered + Engine::Time::Tolerance < 1)
            return false;
        gathered -= 1;
        return true;
    }

private:
    double gathered = 0;
};

} // namespace Nimbra
