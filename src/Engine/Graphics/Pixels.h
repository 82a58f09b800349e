#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class PixelFormat {
    Rgba,  ///< Four bytes to a pixel.
    Alpha, ///< One byte to a pixel: the opacity of white.
};

/// A picture in memory, row by row from the top. Safe to use on any thread.
struct Pixels {
    Pixels() = default;
    /// All transparent.
    explicit Pixels(Size pixelSize, PixelFormat pixelFormat = PixelFormat::Rgba);

    /// Gives straight alpha. A damaged file throws.
    static Pixels DecodePng(std::string_view file);
    std::string EncodePng() const;

    std::size_t RowBytes() const;
    bool IsOpaque() const;

    Size size{0};
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;
};

} // namespace Engine
