#pragma once

#include "Engine/Graphics/Pixels.h"

#include <array>

namespace Tests {

using Rgba = std::array<std::uint8_t, 4>;

/// A PNG file in four quarters: top left, top right, bottom left, bottom right.
inline std::string QuarteredPng(int side, const std::array<Rgba, 4>& quarters) {
    Engine::Pixels pixels{{side, side}};
    auto target = pixels.bytes.begin();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            target = std::ranges::copy(quarters[2 * y / side * 2 + 2 * x / side], target).out;
    }
    return pixels.EncodePng();
}

inline std::string PlainPng(int side, Rgba color = {255, 255, 255, 255}) {
    return QuarteredPng(side, {color, color, color, color});
}

} // namespace Tests
