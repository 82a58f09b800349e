#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// How the baker stores a picture for the game: every mipmap level, made beforehand from premultiplied pixels, each
/// as raw RGBA under LZ4, so that reading one takes a fraction of decoding a PNG and nothing is left to do at run time.
/// The compressed data and the header are checked as they are read, so damage never shows as other pixels.
/// The baker and the game share this file, and nothing else of each other.
namespace Engine::MipmapFile {

/// As many levels as a picture gets. Beyond these, neighbours on an atlas page would bleed across their margins.
constexpr int MipLevels = 4;

struct Level {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; ///< Rows from the top, four bytes to a pixel.
};

struct Picture {
    std::vector<Level> levels; ///< The largest first; premultiplied unless the picture is opaque.
    bool opaque = false;
};

/// From straight RGBA: premultiplies it, adds its smaller levels and compresses them.
std::string Encode(Level full);
/// A damaged, cut-short, foreign or outdated file throws a `std::runtime_error` that says which. One that is cut short,
/// whose frame is of a form that the baker never writes, or whose frame states more than its blocks can hold, does so
/// before LZ4 takes its buffers; any other takes room for its levels only once its sizes agree. Running out of memory
/// throws `std::bad_alloc`, whatever the file.
Picture Decode(std::string_view file);
/// The size that the file at that path states in its first bytes. A foreign or outdated file throws.
std::pair<int, int> MeasureFile(const std::string& path);

} // namespace Engine::MipmapFile
