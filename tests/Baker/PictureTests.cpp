/*
 * Draws small SVG pictures, bakes them and compares the pixels and the atlas JSON with values
 * worked out by hand. Filled makes pictures of one colour, so that IsFilled can tell from any
 * rectangle whether the right picture, and nothing else, landed there. Colours are premultiplied
 * by their alpha throughout.
 */
#include "Baker/Pictures/Svg.h"
#include "Engine/Graphics/MipmapFile.h"
#include "Kitchen.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Baker {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

// The rectangle is sized in percent, so it covers the drawing at any size and leaves no
// transparent edge that would upset IsFilled.
std::string Filled(int width, int height, std::string_view colour, std::string_view attributes = {}) {
    return Drawing(width, height, fmt::format("<rect width='100%' height='100%' fill='{}'/>", colour), attributes);
}

/// Whether a place in an atlas, and a margin around it, is all of one colour.
bool IsFilled(const Bitmap& page, const json& rect, int margin, Pixel colour) {
    const auto [left, top, width, height] = rect.get<std::array<int, 4>>();
    // A margin that would leave the page counts as not filled, which also keeps the loops below
    // within the bitmap.
    if (std::min(left, top) < margin || left + width + margin > page.Width() || top + height + margin > page.Height())
        return false;
    for (int y = top - margin; y < top + height + margin; ++y) {
        for (int x = left - margin; x < left + width + margin; ++x) {
            if (page.At(x, y) != colour)
                return false;
        }
    }
    return true;
}

TEST(Drawings, PlacedPicturesKeepToTheirBoxesIdsAndPaint) {
    const Kitchen kitchen;
    // Both parts call their gradient "a", so a mix-up of ids would paint one in the other's
    // colour. Their rectangles run from -9 to 21 in a picture 4 wide, so anything not cut off at
    // the box would spill over its neighbours.
    for (const char* colour : {"red", "blue"}) {
        const std::string body = fmt::format("<linearGradient id='a'><stop stop-color='{}'/></linearGradient>"
                                             "<rect x='-9' width='30' height='4' fill='url(#a)'/>",
                                             colour);
        kitchen.Put(fmt::format("parts/{}.svg", colour), Drawing(4, 4, body));
    }
    kitchen.Put("parts/nested.svg", Drawing(4, 4, "<image href='blue.svg'/>"));
    // The red part is square and its box is 16 by 8, so it is drawn 8 by 8 in the middle, from x 4
    // to 12. The blue one has only a height, and its width follows as 8, from x 16 to 24. The lime
    // stroke around it must not reach into the placed picture.
    kitchen.Put("sprites/a.svg", Drawing(32, 8,
                                         "<image href='../parts/red.svg' width='16' height='8'/>"
                                         "<g stroke='lime'><image href='../parts/nested.svg' x='16' height='8'/></g>"
                                         "<rect x='28' width='4' height='8' fill='red' opacity='0.2'/>"));
    kitchen.Bake();

    const Bitmap picture = kitchen.Picture("sprites/a.mips");
    EXPECT_TRUE(IsFilled(picture, {0, 0, 4, 8}, 0, Pixel{}));
    EXPECT_TRUE(IsFilled(picture, {4, 0, 8, 8}, 0, Red));
    EXPECT_TRUE(IsFilled(picture, {16, 0, 8, 8}, 0, Blue));
    EXPECT_TRUE(IsFilled(picture, {24, 0, 4, 8}, 0, Pixel{}));
    // A fifth of 255 is 51, for alpha and for red alike.
    EXPECT_TRUE(IsFilled(picture, {28, 0, 4, 8}, 0, Pixel{51, 0, 0, 51})) << "alpha is premultiplied";
}

TEST(Drawings, ARegionFillsItsBitmap) {
    const Kitchen kitchen{{[](JobList& jobs) {
        jobs.Add("part.mips", [](Job& job) {
            // The region of 10 by 10 is stretched to 40 by 20, four times across and twice down.
            // The red part covers the left 5 of its 10 units over the full height, which makes the
            // left 20 pixels.
            const Svg drawing{job, Drawing(20, 20, "<rect x='10' y='10' width='5' height='10' fill='red'/>")};
            job.Write("part.mips", drawing.Render({10, 10, 10, 10}, 40, 20).EncodeMipmaps());
        });
    }}};
    kitchen.Bake();
    EXPECT_TRUE(IsFilled(kitchen.Picture("part.mips"), {0, 0, 20, 20}, 0, Red));
    EXPECT_TRUE(IsFilled(kitchen.Picture("part.mips"), {20, 0, 20, 20}, 0, Pixel{}));
}

TEST(Drawings, ASpriteCarriesMipmapsMadeFromPremultipliedPixels) {
    const Kitchen kitchen;
    kitchen.Put("sprites/m.svg", Drawing(8, 8, "<rect width='4' height='8' fill='red' opacity='0.2'/>"));
    kitchen.Bake();

    const auto picture = Engine::MipmapFile::Decode(ReadFile(kitchen.Output("sprites/m.mips")));
    // From 8 pixels a side the levels go 8, 4, 2, 1.
    ASSERT_EQ(picture.levels.size(), 4);
    EXPECT_FALSE(picture.opaque);
    const Engine::MipmapFile::Level& smallest = picture.levels.back();
    EXPECT_EQ(smallest.width, 1);
    // Half of it is red at a fifth of full opacity. Averaged before premultiplying, red would be twice as strong.
    EXPECT_THAT(smallest.rgba, ElementsAre(26, 0, 0, 26));
}

TEST(Atlases, NoSpriteBleedsIntoAnotherOnAnyPage) {
    const Kitchen kitchen;
    constexpr int Count = 24;
    for (int index = 0; index < Count; ++index) {
        // Sizes run from 3 by 901 to 946 by 234, so narrow, tall and wide sprites have to be
        // packed together and do not fit on one page. The red value is the index, which gives each
        // sprite a colour of its own.
        kitchen.Put(fmt::format("atlases/A/{}.svg", index),
                    Filled(3 + index * 41, 901 - index * 29, fmt::format("rgb({},0,0)", index)));
    }
    kitchen.Bake();

    const json atlas = json::parse(ReadFile(kitchen.Output("atlases/A.json")));
    std::vector<Bitmap> pages;
    for (const json& page : atlas["pages"]) {
        pages.push_back(kitchen.Picture(Path{"pages"} / page["file"].get<std::string>()));
        EXPECT_EQ(json({page["width"], page["height"]}), json({pages.back().Width(), pages.back().Height()}));
        EXPECT_LE(std::max(pages.back().Width(), pages.back().Height()), 2048);
    }
    EXPECT_GT(pages.size(), 1U);
    for (std::uint8_t index = 0; index < Count; ++index) {
        const json& sprite = atlas["sprites"].at(std::to_string(index));
        // The sprite's own colour has to continue for 8 pixels beyond its rectangle on every side,
        // so that filtering at its edge never picks up a neighbour.
        EXPECT_TRUE(IsFilled(pages.at(sprite["page"]), sprite["rect"], 8, {index, 0, 0, 255})) << sprite;
        // Neither remainder can be negative, so a sum of 0 means that both left and top are
        // multiples of 8.
        EXPECT_EQ(sprite["rect"][0].get<int>() % 8 + sprite["rect"][1].get<int>() % 8, 0) << sprite;
    }
}

TEST(Atlases, SpritesTakeTheDefaultsUnlessTheyHaveTheirOwnSettings) {
    const Kitchen kitchen;
    // These defaults hold for the whole folder. A drawing of 10 by 20 becomes 20 by 40, and a
    // listed picture of size 16 becomes 32 by 32.
    kitchen.Put("atlases/A/atlas.json", R"({"scale": 2, "pixelsPerUnit": 200, "size": 16})");
    kitchen.Put("atlases/A/panel.svg", Filled(10, 20, "red", "data-border='1 2 3 4' data-pivot='0.5, 0'"));
    kitchen.Put("atlases/A/soft.svg", Filled(10, 20, "red", "data-scale='0.5'"));
    kitchen.Put("atlases/A/parts/unbaked.svg", Filled(1, 1, "red"));
    kitchen.Put("atlases/A/list.json", R"({"pet": "fox", "rose": {"size": 8, "pixelsPerUnit": 32}})");
    kitchen.Bake();

    json sprites = json::parse(ReadFile(kitchen.Output("atlases/A.json")))["sprites"];
    // Where a sprite lands depends on the packing, so only the size is kept from its rectangle,
    // and the page is dropped.
    for (json& sprite : sprites) {
        sprite["size"] = {sprite["rect"][2], sprite["rect"][3]};
        sprite.erase("rect");
        sprite.erase("page");
    }
    // The panel's border grows with its scale, from 1 2 3 4 to 2 4 6 8. The soft sprite has a
    // quarter of the default scale, so its pixels per unit fall from 200 to 50 and it keeps its
    // size in the game: 5 / 50 equals 20 / 200. The rose names its own 32, which is taken as it
    // is.
    EXPECT_EQ(sprites, json::parse(R"({
        "panel": {"size": [20, 40], "pivot": [0.5, 0], "pixelsPerUnit": 200, "border": [2, 4, 6, 8]},
        "soft": {"size": [5, 10], "pivot": [0.5, 0.5], "pixelsPerUnit": 50},
        "pet": {"size": [32, 32], "pivot": [0.5, 0.5], "pixelsPerUnit": 200},
        "rose": {"size": [16, 16], "pivot": [0.5, 0.5], "pixelsPerUnit": 32}})"));

    // Sprite names are shared by drawings and lists, so this entry clashes with panel.svg.
    kitchen.Put("atlases/A/more.json", R"({"panel": "fox"})");
    EXPECT_EQ(kitchen.TryBake().failures, std::vector<std::string>{"atlases/A.json: two sprites are named \"panel\""});
}

TEST(Atlases, LargePicturesGetPagesOfTheirOwn) {
    const Kitchen kitchen;
    kitchen.Put("atlases/A/banner.svg", Filled(2048, 10, "red"));
    // The dress would fit on a shared page, but with a preview it gets a page to itself, and only
    // the preview, 20 pixels high, is packed with the small sprites.
    kitchen.Put("atlases/A/dress.svg", Filled(100, 200, "blue", "data-preview='20'"));
    kitchen.Put("atlases/A/icon.svg", Filled(5, 5, "red"));
    kitchen.Bake();

    const json sprites = json::parse(ReadFile(kitchen.Output("atlases/A.json")))["sprites"];
    const auto shows = [&](const json& place, Pixel colour) {
        const Bitmap page = kitchen.Picture(fmt::format("pages/A-{}.mips", place["page"].get<int>()));
        return IsFilled(page, place["rect"], 0, colour);
    };
    // A banner as wide as the largest page leaves no room for a margin, so its rectangle starts in
    // the very corner.
    EXPECT_EQ(sprites["banner"]["rect"], json({0, 0, 2048, 10}));
    EXPECT_EQ(sprites["dress"]["rect"], json({0, 0, 100, 200}));
    EXPECT_EQ(sprites["dress"]["preview"]["rect"][3], 20);
    EXPECT_EQ(sprites["dress"]["preview"]["page"], sprites["icon"]["page"]);
    EXPECT_TRUE(shows(sprites["banner"], Red));
    EXPECT_TRUE(shows(sprites["dress"], Blue));
    EXPECT_TRUE(shows(sprites["dress"]["preview"], Blue));
    EXPECT_TRUE(shows(sprites["icon"], Red));
}

} // namespace
} // namespace Baker
