#include "Engine/Graphics/MipmapFile.h"

#include "Support/TestPictures.h"

#include <gmock/gmock.h>

#include <algorithm>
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
        const char* message;
    } cases[] = {
        {"a flipped bit in the pixels", changed([](std::string& file) { file[file.size() / 2] ^= 0x10; }),
         "it is damaged"},
        {"a picture made opaque", changed([](std::string& file) { file[13] = 1; }), "its header differs"},
        {"a wider size", changed([](std::string& file) { file[4] = 32; }), "its header differs"},
        {"cut short", good.substr(0, good.size() - 5), "it is cut short"},
        {"bytes after its end", good + "extra", "it goes on after its end"},
        {"the first form", changed([](std::string& file) { file[14] = 0; }), "baked in an older form (0"},
        {"a later form", changed([](std::string& file) { file[14] = 2; }), "baked in a newer form (2"},
        {"a foreign file", "\x89PNG\r\n\x1a\n and more than sixteen bytes", "it is not a baked picture"},
        {"an empty file", "", "it is not a baked picture"},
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
