#pragma once

#include "Engine/Core/Math.h"

namespace Game {

/// The game's tuning.
struct GameConfig {
    static constexpr int BeginPowerUpCnt = 10;
    static constexpr int ProgressNotifyPopupFrequency = 120; ///< Seconds of play between two progress popups.
    static constexpr int CompassDuration = 15;               ///< Seconds.
    static constexpr int HiddenItemFlashingWaitTime = 30;    ///< Seconds of play without a find before a hint.
    static constexpr Engine::Vec2 MapCenter{-8, -7};
};

} // namespace Game
