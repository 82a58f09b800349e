#include "Engine/Graphics/MipmapFile.h"

#include <lz4.h>
#include <lz4hc.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Engine::MipmapFile {

namespace {

constexpr std::string_view Signature = "MIPS";
constexpr std::size_t HeaderBytes = 16;
constexpr std::size_t Channels = 4;
constexpr std::size_t AlphaChannel = 3;
constexpr int LongestSide = 8192;
constexpr int Compression = LZ4HC_CLEVEL_DEFAULT; // The highest levels take several times as long for a few percent.

void PutNumber(std::string& file, std::uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<char>((number >> shift) & 0xFF));
}

std::uint32_t NumberAt(std::string_view file, std::size_t offset) {
    std::uint32_t number = 0;
    for (int index = 3; index >= 0; --index)
        number = number << 8 | static_cast<std::uint8_t>(file[offset + index]);
    return number;
}

[[noreturn]] void Damaged(const char* what) {
    throw std::runtime_error(std::string{"not a baked picture: "} + what);
}

std::size_t LevelBytes(int width, int height) {
    return static_cast<std::size_t>(width) * height * Channels;
}

/// Touching fresh memory one small page at a time can take longer than decoding a picture into it.
std::vector<std::uint8_t> Room(std::size_t bytes) {
    constexpr std::size_t HugePage = 2 << 20;
    std::vector<std::uint8_t> room;
    room.reserve(bytes);
    void* start = room.data();
    std::size_t length = room.capacity();
    if (std::align(HugePage, HugePage, start, length))
        madvise(start, length / HugePage * HugePage, MADV_HUGEPAGE);
    room.resize(bytes);
    return room;
}

bool IsOpaque(const Level& level) {
    for (std::size_t i = AlphaChannel; i < level.rgba.size(); i += Channels) {
        if (level.rgba[i] != 255)
            return false;
    }
    return true;
}

void Premultiply(Level& level) {
    for (std::size_t i = 0; i < level.rgba.size(); i += Channels) {
        std::uint8_t* pixel = &level.rgba[i];
        const unsigned alpha = pixel[AlphaChannel];
        for (std::size_t channel = 0; channel < AlphaChannel; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

/// The next level of a premultiplied or opaque picture: each pixel the rounded mean of four.
Level Halved(const Level& level) {
    Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
    half.rgba = Room(LevelBytes(half.width, half.height));
    const std::size_t right = level.width > 1 ? Channels : 0;
    const std::size_t down = level.height > 1 ? level.width * Channels : 0;
    std::uint8_t* target = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* block = level.rgba.data() + 2 * down * y;
        for (int x = 0; x < half.width; ++x, block += 2 * right, target += Channels) {
            for (std::size_t i = 0; i < Channels; ++i)
                target[i] = (block[i] + block[i + right] + block[i + down] + block[i + down + right] + 2) / 4;
        }
    }
    return half;
}

/// The size that a file states in its first bytes.
std::pair<int, int> Measure(std::string_view start) {
    if (start.size() < HeaderBytes || !start.starts_with(Signature))
        Damaged("it has no signature");
    const std::uint32_t width = NumberAt(start, 4);
    const std::uint32_t height = NumberAt(start, 8);
    if (width < 1 || height < 1 || width > LongestSide || height > LongestSide)
        Damaged("its size is out of range");
    return {static_cast<int>(width), static_cast<int>(height)};
}

} // namespace

std::string Encode(Level full) {
    if (full.width < 1 || full.height < 1 || full.rgba.size() != LevelBytes(full.width, full.height))
        throw std::logic_error("A picture's bytes do not match its size.");
    const bool opaque = IsOpaque(full);
    if (!opaque)
        Premultiply(full);
    std::vector<Level> levels;
    levels.push_back(std::move(full));
    while (levels.size() < MipLevels && (levels.back().width > 1 || levels.back().height > 1))
        levels.push_back(Halved(levels.back()));

    std::string file{Signature};
    PutNumber(file, levels.front().width);
    PutNumber(file, levels.front().height);
    file.push_back(static_cast<char>(levels.size()));
    file.push_back(static_cast<char>(opaque));
    file.append(2, '\0');
    std::vector<std::string> blocks;
    for (const Level& level : levels) {
        const auto source = reinterpret_cast<const char*>(level.rgba.data());
        const auto size = static_cast<int>(level.rgba.size());
        std::string& block = blocks.emplace_back(LZ4_compressBound(size), '\0');
        block.resize(LZ4_compress_HC(source, block.data(), size, static_cast<int>(block.size()), Compression));
        PutNumber(file, block.size());
    }
    for (const std::string& block : blocks)
        file += block;
    return file;
}

std::pair<int, int> MeasureFile(const std::string& path) {
    std::array<char, HeaderBytes> start{};
    std::ifstream file{path, std::ios::binary};
    file.read(start.data(), start.size());
    return Measure({start.data(), static_cast<std::size_t>(file.gcount())});
}

Picture Decode(std::string_view file) {
    auto [width, height] = Measure(file);
    const std::size_t count = static_cast<std::uint8_t>(file[12]);
    if (count < 1 || count > MipLevels || file.size() < HeaderBytes + 4 * count)
        Damaged("its levels are out of range");
    Picture picture;
    picture.opaque = file[13] != 0;
    std::size_t offset = HeaderBytes + 4 * count;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t compressed = NumberAt(file, HeaderBytes + 4 * index);
        if (compressed > file.size() - offset)
            Damaged("it is cut short");
        Level& level = picture.levels.emplace_back(Level{width, height, Room(LevelBytes(width, height))});
        const int made = LZ4_decompress_safe(file.data() + offset, reinterpret_cast<char*>(level.rgba.data()),
                                             static_cast<int>(compressed), static_cast<int>(level.rgba.size()));
        if (made != static_cast<int>(level.rgba.size()))
            Damaged("a level is damaged");
        offset += compressed;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return picture;
}

} // namespace Engine::MipmapFile
