#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Baker {

/// A colour with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, with rows from the top. A new one is transparent.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The bytes of a PNG file, which has no alpha channel if the picture is opaque.
    std::string EncodePng() const;
    /// The bytes of a picture as the game reads it, with its mipmaps.
    std::string EncodeMipmaps() const;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Baker
