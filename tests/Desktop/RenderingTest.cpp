/*
 * Draws real frames through the GL renderer into an off-screen window and compares the pixels that
 * come back. The Rendering tests spawn scenes or draw into the display's overlay, take a capture
 * as PNG, decode it and look at chosen points. The last test of that group reads the draw list
 * instead. The Loading tests use no scene: they hand pixels to a renderer of their own, take in
 * what its threads finish, and watch ownership and process memory to see what is left behind.
 */
#include "Desktop/GlRenderer.h"
#include "Desktop/OffScreenWindow.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/TextureStore.h"
#include "Engine/Platform/Screen.h"
#include "Support/Sanitizers.h"
#include "Support/TestApp.h"
#include "Support/TestPictures.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace Tests {
namespace {

using namespace Engine;

constexpr Rgba Black{0, 0, 0, 255};
constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Green{0, 255, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};
constexpr Rgba Paper{255, 255, 255, 255};
// Its alpha is zero, so pink on the screen would mean that the alpha was ignored.
constexpr Rgba UnseenPink{255, 0, 255, 0};

/// Stripes two pixels wide, which the second mipmap level still has and the third has not.
std::string StripedPicture() {
    Pixels pixels{{128, 128}};
    // Eight bytes are two pixels: bytes 0 to 7 are white, 8 to 15 black, and so on. A row has 512
    // bytes, an even number of such groups, so the stripes of all rows line up. Each fourth byte
    // is alpha and stays 255.
    for (std::size_t i = 0; i < pixels.bytes.size(); ++i)
        pixels.bytes[i] = i % 4 == 3 || i / 8 % 2 == 0 ? 255 : 0;
    return Baked(pixels);
}

/// A black screen of 100 x 100 pixels that shows 10 x 10 units. Each picture is one unit wide.
class Rendering : public testing::Test {
protected:
    // The app member is built before this body runs, so there is an application to give the
    // renderer to.
    Rendering() {
        Screen::SetSize({100, 100});
        Provide<Renderer>(std::make_shared<Desktop::GlRenderer>(OffScreenWindow({100, 100})));
        app.Spawn(R"({"components": {"Camera": {}}})");
    }

    static Pixels Photo() { return Pixels::DecodePng(Display::Current().CapturePng()); }

    static int Channel(const Pixels& photo, Size point, int channel) {
        // Points count from the bottom left but the rows of the photo from the top: in a photo 100
        // high, y = 70 is row 29. A point outside the photo's bytes makes at() throw.
        return photo.bytes.at(photo.RowBytes() * (photo.size.y - 1 - point.y) + std::size_t{4} * point.x + channel);
    }

    /// At screen points.
    static void ExpectColors(std::initializer_list<std::pair<Size, Rgba>> expected) {
        // One capture serves all the points, so they show the same frame.
        const Pixels photo = Photo();
        for (const auto& [point, color] : expected) {
            // A difference of 2 leaves room for rounding in the blending.
            for (int channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(Channel(photo, point, channel), color[channel], 2) << "at " << point.x << ", " << point.y;
        }
    }

    static std::map<std::string, std::string> Pictures() {
        std::map<std::string, std::string> files{
            {"sprites/paper.mips", PlainPicture(128)},
            {"sprites/stripes.mips", StripedPicture()},
            {"sprites/flag.mips", QuarteredPicture(128, {Red, Green, Blue, UnseenPink})}};
        // Enough of them to take every place in flight.
        for (int picture = 0; picture < 6; ++picture)
            files.emplace(fmt::format("sprites/held{0}.mips", picture), PlainPicture(1024));
        return files;
    }

    TestApp app{{.files = Pictures()}};
};

// Ten pixels make a unit and the middle of the screen is (50, 50), so the flag covers 10 to 90
// both ways. The lower strip of paper has order 0 and lies behind it: at (70, 15) it shows through
// the flag's unseen quarter, and at (70, 30), above the strip, that quarter shows the black
// background. The upper strip is blue with alpha 128 of 255 over red, which gives 127 red and 128
// blue.
TEST_F(Rendering, SpritesStandUprightAndBlendInTheirOrder) {
    app.Spawn(R"({"children": [
        {"position": [0, 4], "scale": [10, 2],
         "components": {"SpriteRenderer": {"sprite": "paper.mips", "color": "#0000FF80", "sortingOrder": 2}}},
        {"scale": 8, "components": {"SpriteRenderer": {"sprite": "flag.mips", "sortingOrder": 1}}},
        {"position": [0, -4], "scale": [10, 2], "components": {"SpriteRenderer": {"sprite": "paper.mips"}}}]})");

    ExpectColors({{{30, 70}, Red},
                  {{70, 70}, Green},
                  {{30, 15}, Blue},
                  {{70, 15}, Paper},
                  {{70, 30}, Black},
                  {{30, 85}, {127, 0, 128, 255}}});
}

TEST_F(Rendering, AMaskedSpriteShowsOnlyInsideTheSilhouette) {
    Object& object = app.Spawn(R"({"rotation": 90, "scale": 6, "children": [
        {"scale": 9, "components": {"SpriteRenderer": {"sprite": "paper.mips", "masked": true}}}]})");
    // A masked sprite shows nothing as long as there is no mask.
    ExpectColors({{{35, 35}, Black}});

    // The mask is 6 units wide and covers 20 to 80. The parent's quarter turn takes the flag's
    // unseen quarter from the lower right to the upper right, so (65, 65) is black. The paper, 54
    // units wide, covers (10, 35) too, but the mask ends before it.
    object.Add<SpriteMask>().SetSprite(Catalogue::Current().Get<Sprite>("flag.mips"));
    ExpectColors({{{35, 35}, Paper}, {{35, 65}, Paper}, {{65, 35}, Paper}, {{65, 65}, Black}, {{10, 35}, Black}});
}

// The two clips leave what they have in common, 30 to 50 across and 10 to 30 up, with the far
// edges left out: 49 is painted and 50 is not. The fills at the top lie outside both clips and
// show only if each PopClip ended one. Full grey turns red into 0.299 * 255 = 76 in every channel;
// half grey lies midway, at 166 and 38.
TEST_F(Rendering, ClipsNestAndEndAndGreyTakesTheColourOut) {
    const Subscription drawing = Display::Current().overlay.Connect([](DrawList& list) {
        list.PushClip({{10, 10}, {50, 30}});
        list.PushClip({{30, 0}, {90, 90}});
        list.AddFill({}, {{0, 0}, {100, 100}}, White);
        list.PopClip();
        list.PopClip();
        list.AddFill({}, {{0, 80}, {50, 100}}, {1, 0, 0, 1}, 1);
        list.AddFill({}, {{50, 80}, {100, 100}}, {1, 0, 0, 1}, 0.5F);
    });

    ExpectColors({{{30, 10}, Paper},
                  {{49, 29}, Paper},
                  {{29, 10}, Black},
                  {{30, 9}, Black},
                  {{50, 29}, Black},
                  {{49, 30}, Black},
                  {{25, 90}, {76, 76, 76, 255}},
                  {{75, 90}, {166, 38, 38, 255}}});
}

TEST_F(Rendering, AWrittenTextureShowsEachChange) {
    const auto texture = std::make_shared<Texture>(Size{3, 1}, PixelFormat::Alpha);
    const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
        const Color green{0, 1, 0, 1};
        list.AddQuad(texture.get(), {Corner{{0, 0}, {0, 1}, green}, Corner{{3, 0}, {1, 1}, green},
                                     Corner{{3, 1}, {1, 0}, green}, Corner{{0, 1}, {0, 0}, green}});
    });
    // This capture draws the texture while it is still blank, so the next one can be right only if
    // the later write reaches a texture already in use.
    ExpectColors({{{1, 0}, Black}});

    // Writes two pixels from x = 1 on. Pixel 0 stays empty, and alpha 100 over black leaves 100 of
    // the green.
    texture->Write({1, 0}, {2, 1}, std::array<std::uint8_t, 2>{255, 100});
    ExpectColors({{{0, 0}, Black}, {{1, 0}, Green}, {{2, 0}, {0, 100, 0, 255}}});
}

TEST_F(Rendering, APictureAtAThirdOfItsSizeKeepsItsDetail) {
    // The picture's 128 pixels fall on 40 of the screen, 3.2 to one. That is nearer to the
    // quarter-size level, where the stripes have run into an even grey, than to the half-size one.
    app.Spawn(R"({"scale": 4, "components": {"SpriteRenderer": {"sprite": "stripes.mips"}}})");
    const Pixels photo = Photo();

    int brightest = 0;
    // Twenty screen pixels cross about 16 pairs of stripes, so a bright one must be among them if
    // the detail is kept.
    for (int x = 40; x < 60; ++x)
        brightest = std::max(brightest, Channel(photo, {x, 50}, 0));
    EXPECT_GT(brightest, 200);
}

TEST_F(Rendering, AWaitingFrameShowsItsPictureHoweverManyOthersAreInFlight) {
    std::vector<std::shared_ptr<const void>> held;
    for (int picture = 0; picture < 6; ++picture) {
        const auto sprite = Catalogue::Current().Get<Sprite>(fmt::format("held{0}.mips", picture));
        // The handles stay in the vector to the end of the test, so that the six pictures remain
        // wanted while the frame waits.
        held.push_back(TextureStore::Current().Hold(*sprite->Full().texture));
    }
    const SpriteRenderer& shown =
        app.Spawn(R"({"scale": 10, "components": {"SpriteRenderer": {"sprite": "paper.mips"}}})")
            .Require<SpriteRenderer>();
    Display::Current().SetLongestWait(std::chrono::minutes{1}); // Only a wait that ends matters here.

    Display::Current().WaitInNextFrame();
    app.Step();
    const auto& batches = Display::Current().List().Batches();
    ASSERT_EQ(batches.size(), 1);
    // The sprite must be drawn with its own full texture by the end of this very frame.
    EXPECT_EQ(batches.front().style.texture, shown.GetSprite()->Full().texture->Id());
}

/// AddressSanitizer holds freed memory back from the system for a while.
constexpr bool FreedMemoryGoesBack = !AddressSanitized;

/// Hands pictures straight to the renderer's own threads.
class Loading : public testing::Test {
protected:
    using Levels = std::shared_ptr<const std::vector<Pixels>>;

    static Levels Picture(int side) {
        // The pixels are shared, so a test can watch through a weak pointer when the last owner
        // lets go.
        return std::make_shared<const std::vector<Pixels>>(std::vector<Pixels>{Pixels{{side, side}}});
    }

    /// Takes in finished loads, as frames would, until the texture is whole.
    void TakeUntilLoaded(TextureId texture) {
        // The limit turns a load that never ends into a failed test instead of a hanging one.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        while (!renderer.IsLoaded(texture) && std::chrono::steady_clock::now() < limit) {
            renderer.TakeLoaded();
            std::this_thread::yield();
        }
        EXPECT_TRUE(renderer.IsLoaded(texture));
    }

    static std::int64_t ResidentBytes() {
        std::ifstream status{"/proc/self/statm"};
        std::int64_t pages = 0;
        // The first number is the whole address space; the second, read over it, is the resident
        // part, in pages.
        status >> pages >> pages;
        return pages * sysconf(_SC_PAGESIZE);
    }

    Desktop::GlRenderer renderer{OffScreenWindow({16, 16})};
};

TEST_F(Loading, APictureLeavesNothingBehindOnceItIsDropped) {
    constexpr std::int64_t Mebibyte = 1 << 20;
    const std::int64_t before = ResidentBytes();
    Levels levels = Picture(4096);
    const std::weak_ptr pixels = levels;
    // Moving the pointer leaves the renderer as the sole owner, which the check for expiry below
    // depends on.
    ASSERT_TRUE(renderer.Load(TextureId{1}, std::move(levels)));
    TakeUntilLoaded(TextureId{1});
    EXPECT_TRUE(pixels.expired()) << "the thread let go of the pixels as it handed the texture over";

    renderer.Drop(TextureId{1});
    if (FreedMemoryGoesBack) {
        EXPECT_LT(ResidentBytes() - before, 16 * Mebibyte) << "of a picture of 64 MiB, and as much again in GL";
    }
}

TEST_F(Loading, PicturesDroppedBeforeTheirTurnAreNotMade) {
    // A thread lets go of a picture once it has made it, and the queue once it is dropped: only those that the
    // threads are making at the moment can be left, whatever the timing.
    std::vector<std::weak_ptr<const std::vector<Pixels>>> dropped;
    for (std::uint64_t texture = 1; texture <= 12; ++texture) {
        Levels levels = Picture(1024);
        // Keeps a weak pointer only; a strong one would hold each picture alive and spoil the
        // count.
        dropped.push_back(levels);
        ASSERT_TRUE(renderer.Load(TextureId{texture}, std::move(levels)));
        renderer.Drop(TextureId{texture});
    }
    EXPECT_LE(std::ranges::count_if(dropped, [](const auto& pixels) { return !pixels.expired(); }), 2)
        << "one on each of the renderer's two threads";

    // The threads must still take new work after all those drops.
    ASSERT_TRUE(renderer.Load(TextureId{13}, Picture(8)));
    TakeUntilLoaded(TextureId{13});
}

} // namespace
} // namespace Tests
