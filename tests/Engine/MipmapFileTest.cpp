#include "Engine/Graphics/MipmapFile.h"

#include "HeapWatch.h"
#include "Support/Sanitizers.h"
#include "Support/TestPictures.h"

#include <gmock/gmock.h>
#include <lz4frame.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

namespace Tests {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// Transparent where an opaque picture would show something else.
std::string HalfSeeThrough() {
    return QuarteredPicture(16, {Rgba{255, 0, 0, 255}, Rgba{0, 0, 0, 0}, Rgba{0, 90, 0, 128}, Rgba{9, 9, 9, 255}});
}

TEST(MipmapFile, GivesBackEveryLevelAsItWasStored) {
    const MipmapFile::Picture picture = MipmapFile::Decode(HalfSeeThrough());
    ASSERT_EQ(picture.levels.size(), MipmapFile::MipLevels);
    EXPECT_FALSE(picture.opaque);
    EXPECT_EQ(picture.levels[0].width, 16);
    EXPECT_EQ(picture.levels[3].height, 2);
    // Premultiplied: half-transparent green keeps half its strength.
    const std::size_t bottomLeft = std::size_t{12 * 16 + 2} * 4;
    EXPECT_EQ(std::vector<std::uint8_t>(picture.levels[0].rgba.begin() + bottomLeft,
                                        picture.levels[0].rgba.begin() + bottomLeft + 4),
              (std::vector<std::uint8_t>{0, 45, 0, 128}));
    EXPECT_TRUE(MipmapFile::Decode(PlainPicture(4)).opaque);
}

/// The first bytes of a file, as they would be for a picture of that size with that many levels.
std::string Header(int side, char levels) {
    std::string header = "MIPS";
    for (int field = 0; field < 2; ++field) {
        for (int shift = 0; shift < 32; shift += 8)
            header.push_back(static_cast<char>(side >> shift & 0xFF));
    }
    return header + levels + std::string{'\0', '\1', '\0'};
}

/// How a frame is written: as the baker writes it, but for what a case changes.
struct Form {
    LZ4F_blockSizeID_t blockSize = LZ4F_max1MB;
    LZ4F_blockMode_t blocks = LZ4F_blockIndependent;
    bool statesSize = true;
};

/// A file that holds those levels under that header, with every check in order, as a writer that miscounted would
/// make it.
std::string Framed(const std::string& header, const std::string& levels, Form form = {}) {
    const std::string content = header + levels;
    LZ4F_preferences_t preferences{};
    preferences.frameInfo.blockSizeID = form.blockSize;
    preferences.frameInfo.blockMode = form.blocks;
    preferences.frameInfo.blockChecksumFlag = LZ4F_blockChecksumEnabled;
    preferences.frameInfo.contentSize = form.statesSize ? content.size() : 0;
    std::string frame(LZ4F_HEADER_SIZE_MAX + LZ4F_compressBound(content.size(), &preferences), '\0');
    LZ4F_cctx* context = nullptr;
    LZ4F_createCompressionContext(&context, LZ4F_VERSION);
    std::size_t size = LZ4F_compressBegin(context, frame.data(), frame.size(), &preferences);
    size +=
        LZ4F_compressUpdate(context, frame.data() + size, frame.size() - size, content.data(), content.size(), nullptr);
    size += LZ4F_compressEnd(context, frame.data() + size, frame.size() - size, nullptr);
    LZ4F_freeCompressionContext(context);
    return header + frame.substr(0, size);
}

/// The one pixel of a picture of 1 x 1.
const std::string Pixel(4, '\xFF');

TEST(MipmapFile, RefusesEachKindOfDamageAndSaysWhich) {
    const std::string good = HalfSeeThrough();
    const auto changed = [&](const std::function<void(std::string&)>& change) {
        std::string file = good;
        change(file);
        return file;
    };
    const struct {
        const char* damage;
        std::string file;
        std::string message;
    } cases[] = {
        {"a flipped bit in the pixels", changed([](std::string& file) { file[file.size() / 2] ^= 0x10; }),
         "it is damaged"},
        {"a picture made opaque", changed([](std::string& file) { file[13] = 1; }), "its header differs"},
        {"a wider size", changed([](std::string& file) { file[4] = 32; }), "its header differs"},
        {"cut short", good.substr(0, good.size() - 5),
         "it is cut short: " + std::to_string(good.size() - 5) + " bytes do not hold 16 x 16 pixels"},
        {"cut short in its frame's header", good.substr(0, 20), "it is cut short: 20 bytes do not hold 16 x 16"},
        {"bytes after its end", good + "extra", "it goes on after its end"},
        {"the first form", changed([](std::string& file) { file[14] = 0; }), "baked in an older form (0"},
        {"a later form", changed([](std::string& file) { file[14] = 2; }), "baked in a newer form (2"},
        {"a foreign file", "\x89PNG\r\n\x1a\n and more than sixteen bytes", "it is not a baked picture"},
        {"an empty file", "", "it is not a baked picture"},
        {"a size that the rest cannot hold", PlainPicture(256).substr(0, 128), "128 bytes do not hold 256 x 256"},
        {"more levels than a pixel has", Framed(Header(1, 4), std::string(16, '\xFF')),
         "more levels than its size allows"},
        {"a frame smaller than its levels", Framed(Header(64, 1), std::string(16, '\xFF')),
         "its frame states another size"},
        {"a frame that states no size", Framed(Header(2, 1), std::string(16, '\xFF'), {.statesSize = false}),
         "its frame states no size"},
        {"blocks of 4 MiB", Framed(Header(1, 1), Pixel, {.blockSize = LZ4F_max4MB}), "not of the baker's size"},
        {"blocks of 64 KiB", Framed(Header(1, 1), Pixel, {.blockSize = LZ4F_max64KB}), "not of the baker's size"},
        {"linked blocks", Framed(Header(1, 1), Pixel, {.blocks = LZ4F_blockLinked}), "its blocks are linked"},
    };
    for (const auto& [damage, file, message] : cases) {
        SCOPED_TRACE(damage);
        try {
            MipmapFile::Decode(file);
            ADD_FAILURE() << "it was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST(MipmapFile, RefusesAFrameThatTheBakerNeverWritesBeforeLZ4TakesItsBuffers) {
    // LZ4 takes buffers of twice the frame's block size, however short the file.
    const struct {
        const char* frame;
        std::string file;
    } cases[] = {
        {"blocks of 4 MiB that state no size",
         Framed(Header(1, 1), Pixel, {.blockSize = LZ4F_max4MB, .statesSize = false})},
        {"a picture of 1 x 1 in blocks of 4 MiB", Framed(Header(1, 1), Pixel, {.blockSize = LZ4F_max4MB})},
        {"a picture of 1 x 1 in linked blocks", Framed(Header(1, 1), Pixel, {.blocks = LZ4F_blockLinked})},
        {"blocks of the baker's size that state no size", Framed(Header(1, 1), Pixel, {.statesSize = false})},
    };
    for (const auto& [frame, file] : cases) {
        SCOPED_TRACE(frame);
        std::size_t most = 0;
        {
            const HeapWatch watch;
            EXPECT_THROW(MipmapFile::Decode(file), std::runtime_error);
            most = watch.MostHeld();
        }
        // LZ4's context and the message.
        EXPECT_LT(most, 1024);
    }
}

/// Lets the process take no more than a little further memory from the system, so that any large block fails.
void LeaveLittleMemory() {
    // Large blocks come straight from the system, never from room that the heap holds already.
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    malloc_trim(0);
    rlim_t pages = 0;
    std::ifstream{"/proc/self/statm"} >> pages;
    const rlim_t little = 512 << 10;
    const rlimit limit{pages * sysconf(_SC_PAGESIZE) + little, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
}

TEST(MipmapFile, RunningOutOfMemoryIsNoDamage) {
    if (HeapSanitized)
        GTEST_SKIP() << "AddressSanitizer and ThreadSanitizer end the program where memory runs out";
    // A process of its own, whose heap holds nothing left over from other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string file = HalfSeeThrough();
    EXPECT_EXIT(
        {
            LeaveLittleMemory();
            try {
                MipmapFile::Decode(file);
            } catch (const std::bad_alloc&) {
                std::_Exit(0);
            } catch (const std::exception& error) {
                std::fputs(error.what(), stderr);
            }
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "");
}

/// A page of 2048 x 2048 whose bytes follow no pattern, so that its blocks hardly shrink and its file is long.
std::string BusyPage() {
    constexpr int Side = 2048;
    Pixels pixels{{Side, Side}};
    std::uint32_t state = 1;
    for (std::uint8_t& byte : pixels.bytes) {
        state = state * 1664525 + 1013904223;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return Baked(pixels);
}

/// The file with its frame ended after so many blocks, as if the rest had been left out.
std::string EndedAfter(const std::string& file, int blocks) {
    constexpr std::size_t FieldBytes = 4;
    std::size_t at = 16 + 15; // The file's header, then the frame's, which states a size.
    for (int block = 0; block < blocks; ++block) {
        std::uint32_t field = 0;
        for (std::size_t index = FieldBytes; index-- > 0;)
            field = field << 8 | static_cast<std::uint8_t>(file[at + index]);
        at += FieldBytes + (field & 0x7FFFFFFF) + FieldBytes; // With its check.
    }
    return file.substr(0, at) + std::string(FieldBytes, '\0');
}

TEST(MipmapFile, AFileTooShortForItsLevelsTakesLittleMoreRoomThanItsLength) {
    const std::string whole = BusyPage();
    const struct {
        const char* shortness;
        std::string file;
        const char* message;
    } cases[] = {
        {"cut to 300 KiB", whole.substr(0, 300 << 10), "it is cut short"},
        {"cut to 4 KiB", whole.substr(0, 4 << 10), "it is cut short"},
        {"ended after the header's copy and a block of pixels", EndedAfter(whole, 2), "its blocks cannot hold"},
    };
    for (const auto& [shortness, file, message] : cases) {
        SCOPED_TRACE(shortness);
        std::string refusal;
        std::size_t most = 0;
        {
            const HeapWatch watch;
            try {
                MipmapFile::Decode(file);
            } catch (const std::runtime_error& error) {
                refusal = error.what();
            }
            most = watch.MostHeld();
        }
        EXPECT_THAT(refusal, HasSubstr(message));
        EXPECT_LE(most, 2 * file.size());
    }
}

bool Same(const MipmapFile::Picture& a, const MipmapFile::Picture& b) {
    return a.opaque == b.opaque && std::ranges::equal(a.levels, b.levels, [](const auto& one, const auto& other) {
               return one.width == other.width && one.height == other.height && one.rgba == other.rgba;
           });
}

TEST(MipmapFile, NoSingleFlippedBitGivesOtherPixels) {
    const std::string good = HalfSeeThrough();
    const MipmapFile::Picture expected = MipmapFile::Decode(good);
    int unnoticed = 0;
    for (std::size_t bit = 0; bit < good.size() * 8 && unnoticed < 5; ++bit) {
        std::string file = good;
        file[bit / 8] = static_cast<char>(file[bit / 8] ^ (1 << bit % 8));
        try {
            // Some copies within a run of equal bytes come out the same from any distance.
            if (!Same(MipmapFile::Decode(file), expected)) {
                ADD_FAILURE() << "bit " << bit % 8 << " of byte " << bit / 8 << " went unnoticed";
                ++unnoticed;
            }
        } catch (const std::runtime_error&) {
        }
    }
}

} // namespace
} // namespace Tests
