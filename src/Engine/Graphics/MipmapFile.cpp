#include "Engine/Graphics/MipmapFile.h"

#include <fmt/core.h>
// For the error codes, and for a context that takes its memory through `new`. They are stable only within one version
// of LZ4, which is why the build links LZ4 statically.
#define LZ4F_STATIC_LINKING_ONLY
#include <lz4.h>
#include <lz4frame.h>
#include <lz4hc.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

namespace Engine::MipmapFile {

static_assert(LZ4_VERSION_NUMBER >= 10904, "LZ4 takes its memory from its caller from version 1.9.4 on");

namespace {

constexpr std::string_view Signature = "MIPS";
constexpr std::size_t HeaderBytes = 16;
constexpr std::size_t VersionAt = 14; // Files of the first form have a zero there.
constexpr int Version = 1;
constexpr std::size_t Channels = 4;
constexpr std::size_t AlphaChannel = 3;
constexpr int LongestSide = 8192;
constexpr int Compression = LZ4HC_CLEVEL_DEFAULT; // The highest levels take several times as long for a few percent.
// A level decodes straight into its room but for its last block, which goes through the reader's own buffer, while
// smaller blocks compress worse.
constexpr LZ4F_blockSizeID_t BlockSize = LZ4F_max1MB;
constexpr std::size_t BlockBytes = 1 << 20; // What the frame's format makes of `BlockSize`.
// LZ4 makes no more than this many bytes of each byte that it stores: a copy's length grows by 255 with each byte.
constexpr std::size_t MostExpansion = 255;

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

[[noreturn]] void Damaged(std::string_view what) {
    throw std::runtime_error(fmt::format("it is damaged: {0}", what));
}

std::size_t LevelBytes(int width, int height) {
    return static_cast<std::size_t>(width) * height * Channels;
}

/// A side of the next level.
int Half(int side) {
    return std::max(side / 2, 1);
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
    Level half{Half(level.width), Half(level.height), {}};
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

/// The fields of a file's first bytes, checked each against its range.
struct Header {
    int width = 0;
    int height = 0;
    std::size_t levels = 0;
    bool opaque = false;
};

Header ReadHeader(std::string_view start) {
    if (start.size() < HeaderBytes || !start.starts_with(Signature))
        throw std::runtime_error("it is not a baked picture");
    if (const int version = static_cast<std::uint8_t>(start[VersionAt]); version != Version)
        throw std::runtime_error(fmt::format("it is baked in {0} form ({1}, where the game reads {2}): bake it again",
                                             version < Version ? "an older" : "a newer", version, Version));
    const std::uint32_t width = NumberAt(start, 4);
    const std::uint32_t height = NumberAt(start, 8);
    if (width < 1 || height < 1 || width > LongestSide || height > LongestSide)
        Damaged("its size is out of range");
    const std::size_t levels = static_cast<std::uint8_t>(start[12]);
    if (levels < 1 || levels > MipLevels)
        Damaged("its number of levels is out of range");
    // Each level halves the longer side, down to a single pixel.
    if (levels > static_cast<std::size_t>(std::bit_width(std::max(width, height))))
        Damaged("it has more levels than its size allows");
    return {static_cast<int>(width), static_cast<int>(height), levels, start[13] != 0};
}

[[noreturn]] void CutShort(std::size_t fileBytes, const Header& header) {
    throw std::runtime_error(
        fmt::format("it is cut short: {0} bytes do not hold {1} x {2} pixels", fileBytes, header.width, header.height));
}

std::size_t LevelsBytes(const Header& header) {
    std::size_t bytes = 0;
    int width = header.width;
    int height = header.height;
    for (std::size_t index = 0; index < header.levels; ++index) {
        bytes += LevelBytes(width, height);
        width = Half(width);
        height = Half(height);
    }
    return bytes;
}

struct FreeCompression {
    void operator()(LZ4F_cctx* context) const { LZ4F_freeCompressionContext(context); }
};

// LZ4 takes its buffers through `new`, as the levels' room is taken, so that whatever watches the program's allocations
// sees all the room that reading a picture takes.
void* TakeRoom(void*, std::size_t bytes) {
    return ::operator new(bytes, std::nothrow);
}

void GiveRoom(void*, void* room) {
    ::operator delete(room);
}

constexpr LZ4F_CustomMem ThroughNew{TakeRoom, nullptr, GiveRoom, nullptr};

struct FreeDecompression {
    void operator()(LZ4F_dctx* context) const { LZ4F_freeDecompressionContext(context); }
};

std::size_t Checked(std::size_t result) {
    if (LZ4F_isError(result))
        throw std::runtime_error(std::string{"LZ4 cannot compress a picture: "} + LZ4F_getErrorName(result));
    return result;
}

/// Writes one frame of LZ4, in which each piece given to `Add` ends a block of its own.
class FrameWriter {
public:
    FrameWriter(std::string& file, std::size_t contentBytes) : file(file) {
        LZ4F_cctx* made = nullptr;
        Checked(LZ4F_createCompressionContext(&made, LZ4F_VERSION));
        context.reset(made);
        preferences.frameInfo.blockSizeID = BlockSize;
        preferences.frameInfo.blockMode = LZ4F_blockIndependent;
        // Checking the compressed blocks costs next to nothing; a checksum of the content would read every pixel again.
        preferences.frameInfo.blockChecksumFlag = LZ4F_blockChecksumEnabled;
        preferences.frameInfo.contentSize = contentBytes;
        preferences.compressionLevel = Compression;
        preferences.autoFlush = 1;
        Write([&](char* room, std::size_t size) { return LZ4F_compressBegin(context.get(), room, size, &preferences); },
              LZ4F_HEADER_SIZE_MAX);
    }

    void Add(const void* bytes, std::size_t size) {
        Write(
            [&](char* room, std::size_t roomSize) {
                return LZ4F_compressUpdate(context.get(), room, roomSize, bytes, size, nullptr);
            },
            LZ4F_compressBound(size, &preferences));
    }

    void End() {
        Write([&](char* room, std::size_t size) { return LZ4F_compressEnd(context.get(), room, size, nullptr); },
              LZ4F_compressBound(0, &preferences));
    }

private:
    template <class Step>
    void Write(const Step& step, std::size_t bound) {
        const std::size_t start = file.size();
        file.resize(start + bound);
        file.resize(start + Checked(step(file.data() + start, bound)));
    }

    std::string& file;
    std::unique_ptr<LZ4F_cctx, FreeCompression> context;
    LZ4F_preferences_t preferences{};
};

/// The result of a step of LZ4's reader, or what its error means for the file.
std::size_t CheckedReading(std::size_t result) {
    if (!LZ4F_isError(result))
        return result;
    switch (LZ4F_getErrorCode(result)) {
    case LZ4F_ERROR_allocation_failed: throw std::bad_alloc();
    case LZ4F_ERROR_blockChecksum_invalid:
    case LZ4F_ERROR_headerChecksum_invalid: Damaged("its contents fail their check");
    case LZ4F_ERROR_frameSize_wrong: Damaged("its levels do not fill its frame");
    default: Damaged("its compressed data is broken");
    }
}

/// Refuses, before LZ4 takes its buffers, a frame of a form that the baker never writes. The buffers follow the frame's
/// block size, not the file's length: twice a block, and 128 KiB more where blocks are linked.
void RefuseOtherForms(const LZ4F_frameInfo_t& info) {
    if (info.blockSizeID != BlockSize)
        Damaged("its blocks are not of the baker's size");
    if (info.blockMode != LZ4F_blockIndependent)
        Damaged("its blocks are linked");
    if (info.contentSize == 0)
        Damaged("its frame states no size");
}

/// The most that the blocks of a frame can make, read from their headers alone, or nothing where they run past its end.
/// A block that states itself longer than a block can be throws, as damage. LZ4 takes the buffers that it reads through
/// only once it reads a block, so a cut-short file is found before then.
std::optional<std::uint64_t> MostContent(std::string_view blocks, const LZ4F_frameInfo_t& info) {
    constexpr std::size_t FieldBytes = 4;
    constexpr std::uint32_t Stored = 1U << 31; // A block that did not shrink is kept as it is.
    const std::size_t checkBytes = info.blockChecksumFlag == LZ4F_blockChecksumEnabled ? FieldBytes : 0;
    std::uint64_t most = 0;
    std::size_t at = 0;
    for (;;) {
        if (blocks.size() - at < FieldBytes)
            return std::nullopt;
        const std::uint32_t field = NumberAt(blocks, at);
        at += FieldBytes;
        if (field == 0)
            break;
        const std::size_t length = field & ~Stored;
        if (length > BlockBytes)
            Damaged("its compressed data is broken");
        if (blocks.size() - at < length + checkBytes)
            return std::nullopt;
        at += length + checkBytes;
        most += (field & Stored) != 0 ? length : std::min(BlockBytes, MostExpansion * length);
    }
    if (info.contentChecksumFlag == LZ4F_contentChecksumEnabled && blocks.size() - at < FieldBytes)
        return std::nullopt;
    return most;
}

/// Reads one frame of LZ4 into the rooms given to `Fill`, checking each block and, at its end, its size.
class FrameReader {
public:
    explicit FrameReader(std::string_view frame) : rest(frame) {
        context.reset(LZ4F_createDecompressionContext_advanced(ThroughNew, LZ4F_VERSION));
        if (!context)
            throw std::bad_alloc();
        LZ4F_frameInfo_t info{};
        std::size_t read = rest.size();
        const std::size_t result = LZ4F_getFrameInfo(context.get(), &info, rest.data(), &read);
        if (LZ4F_isError(result) && LZ4F_getErrorCode(result) == LZ4F_ERROR_frameHeader_incomplete)
            return; // Cut short, as `MostBytes` tells.
        CheckedReading(result);
        rest.remove_prefix(read);
        RefuseOtherForms(info);
        statedBytes = info.contentSize;
        mostBytes = MostContent(rest, info);
    }

    /// What the frame says that it holds, and so what it must hold at its end.
    std::uint64_t StatedBytes() const { return statedBytes; }
    /// The most that its blocks can hold; nothing where the file ends before the frame does.
    std::optional<std::uint64_t> MostBytes() const { return mostBytes; }

    void Fill(std::uint8_t* room, std::size_t size) {
        while (size > 0) {
            if (ended)
                Damaged("its levels end early");
            const std::size_t made = Step(room, size);
            room += made;
            size -= made;
        }
    }

    /// Reads the end of the frame, which must come right after the levels.
    void Finish() {
        while (!ended) {
            std::uint8_t beyond = 0;
            if (Step(&beyond, 1) > 0)
                Damaged("it holds more than its levels");
        }
        if (!rest.empty())
            Damaged("it goes on after its end");
    }

private:
    /// Decompresses what it can into the room, and returns how much it made.
    std::size_t Step(std::uint8_t* room, std::size_t size) {
        // The walk of its blocks found the frame's end within the file, so LZ4 wanting more reads them otherwise.
        if (rest.empty())
            Damaged("its compressed data is broken");
        std::size_t read = rest.size();
        const std::size_t wanted =
            CheckedReading(LZ4F_decompress(context.get(), room, &size, rest.data(), &read, nullptr));
        rest.remove_prefix(read);
        ended = wanted == 0;
        return size;
    }

    std::string_view rest;
    std::unique_ptr<LZ4F_dctx, FreeDecompression> context;
    std::uint64_t statedBytes = 0;
    std::optional<std::uint64_t> mostBytes;
    bool ended = false;
};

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
    file.push_back(static_cast<char>(Version));
    file.push_back('\0');
    // The frame starts with a copy of the header, so that its check covers the header too.
    std::size_t contentBytes = HeaderBytes;
    for (const Level& level : levels)
        contentBytes += level.rgba.size();
    const std::string header = file;
    FrameWriter frame{file, contentBytes};
    frame.Add(header.data(), header.size());
    for (const Level& level : levels)
        frame.Add(level.rgba.data(), level.rgba.size());
    frame.End();
    return file;
}

std::pair<int, int> MeasureFile(const std::string& path) {
    std::array<char, HeaderBytes> start{};
    std::ifstream file{path, std::ios::binary};
    file.read(start.data(), start.size());
    const Header header = ReadHeader({start.data(), static_cast<std::size_t>(file.gcount())});
    return {header.width, header.height};
}

Picture Decode(std::string_view file) {
    const Header header = ReadHeader(file);
    const std::size_t contentBytes = HeaderBytes + LevelsBytes(header);
    FrameReader frame{file.substr(HeaderBytes)};
    if (!frame.MostBytes())
        CutShort(file.size(), header);
    // Before LZ4 takes its buffers. The room for the levels is the size that the frame states, so it is bounded too.
    if (frame.StatedBytes() > *frame.MostBytes())
        Damaged("its blocks cannot hold what its frame states");
    std::array<std::uint8_t, HeaderBytes> copy{};
    frame.Fill(copy.data(), copy.size());
    if (std::memcmp(copy.data(), file.data(), HeaderBytes) != 0)
        Damaged("its header differs from the copy in its contents");
    if (frame.StatedBytes() != contentBytes)
        Damaged("its frame states another size than its levels need");
    Picture picture;
    picture.opaque = header.opaque;
    int width = header.width;
    int height = header.height;
    for (std::size_t index = 0; index < header.levels; ++index) {
        Level& level = picture.levels.emplace_back(Level{width, height, Room(LevelBytes(width, height))});
        frame.Fill(level.rgba.data(), level.rgba.size());
        width = Half(width);
        height = Half(height);
    }
    frame.Finish();
    return picture;
}

} // namespace Engine::MipmapFile
