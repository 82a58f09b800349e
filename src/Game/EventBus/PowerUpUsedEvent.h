#pragma once

namespace Game {

/// Broadcast when the player spends a power-up.
struct PowerUpUsedEvent {};

} // namespace Game
