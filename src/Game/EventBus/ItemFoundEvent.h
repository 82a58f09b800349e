#pragma once

#include "Engine/Core/Math.h"

#include <string>

namespace Game {

/// Broadcast after every find, when the counts already include it.
struct ItemFoundEvent {
    std::string itemName;
    Engine::Vec3 worldPos{0};
};

} // namespace Game
