#pragma once

#include "Game/HiddenObject.h"

namespace Game {

/// The atlases that are looked into while the game runs.
struct AtlasType {
    static constexpr const char* HiddenObject = "Runtime_HiddenObjects";
    static constexpr const char* PowerUp = "Runtime_PowerUps";
    static constexpr const char* ChapterBanner = "Runtime_ChapterBanners";
};

/// A power-up's id is also its stored key, the name of its sprite and its name in analytics.
struct PowerUpType {
    static constexpr const char* Magnifier = "magnifier";
    static constexpr const char* Magnet = "magnetic";
    static constexpr const char* Compass = "compass";
};

} // namespace Game
