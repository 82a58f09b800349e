#pragma once

#include "Engine/Graphics/MipmapFile.h"
#include "Engine/Graphics/Pixels.h"

#include <array>

namespace Tests {

using Rgba = std::array<std::uint8_t, 4>;

/// The picture as the baker would store it, from straight RGBA.
inline std::string Baked(const Engine::Pixels& pixels) {
    return Engine::MipmapFile::Encode({pixels.size.x, pixels.size.y, pixels.bytes});
}

/// A baked picture in four quarters: top left, top right, bottom left, bottom right.
inline std::string QuarteredPicture(int side, const std::array<Rgba, 4>& quarters) {
    Engine::Pixels pixels{{side, side}};
    auto target = pixels.bytes.begin();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            target = std::ranges::copy(quarters[2 * y / side * 2 + 2 * x / side], target).out;
    }
    return Baked(pixels);
}

inline std::string PlainPicture(int side, Rgba color = {255, 255, 255, 255}) {
    return QuarteredPicture(side, {color, color, color, color});
}

} // namespace Tests
