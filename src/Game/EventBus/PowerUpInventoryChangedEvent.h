#pragma once

#include <string>

namespace Game {

/// Broadcast after a power-up's stored count has changed.
struct PowerUpInventoryChangedEvent {
    std::string powerUpId;
    int newAmt = 0;
};

} // namespace Game
