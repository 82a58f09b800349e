/*
 * Bakes a model two pixels wide in a few outfits and reads the colours back from the atlas, one
 * sprite per outfit. PutWardrobe writes the same layers, pieces and palette for each test and
 * inserts the outfits it is given, so a test differs only in what is worn and in which colours.
 */
#include "Baker/Wardrobe/WardrobeRecipe.h"
#include "Kitchen.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Baker {
namespace {

using nlohmann::json;

/// A model of two pixels: a hat over the left one and a skirt over both.
void PutWardrobe(const Kitchen& kitchen, std::string_view outfits) {
    // The skirt layer comes first and the hat after it, so the hat covers the left pixel of the
    // skirt.
    kitchen.Put("wardrobe/model.svg", Drawing(2, 1, "<?layer skirt?><?layer hat?>"));
    // Names with a dollar sign are filled in for each outfit. The bell skirt finds its pattern
    // through $print, which is "plain" by default, and that pattern takes $skirt through a
    // gradient. No default exists for $pet, so wearing the pet without giving one is a mistake.
    kitchen.Put("wardrobe/pieces/all.svg", R"svg(<svg>
        <rect id="cap.hat" width="1" height="1" fill="$accent"/>
        <use id="bell.skirt" href="#$print"/>
        <rect id="plain" width="2" height="1" fill="url(#cloth)"/>
        <linearGradient id="cloth"><stop stop-color="$skirt"/></linearGradient>
        <image id="pet.hat" href="noto:$pet"/>
    </svg>)svg");
    kitchen.Put("wardrobe/outfits.json", fmt::format(R"({{
        "palette": {{ "r": "#ff0000", "b": "#0000ff", "short": "#f00" }},
        "defaults": {{ "print": "plain" }},
        "outfits": [{}]
    }})",
                                                     outfits));
}

TEST(Wardrobe, EachOutfitWearsItsOwnPiecesAndColoursInTheModelsLayers) {
    const Kitchen kitchen{{AddWardrobeJobs}};
    // The seventh colour is the accent and the fourth the skirt. The first outfit thus has a blue
    // cap over a red skirt, and the second a blue skirt alone. Both use the gradient "cloth", so a
    // colour carried over from one outfit to the other would show.
    PutWardrobe(kitchen, R"({ "colours": "r r r r r r b", "wears": "cap bell" },
                            { "colours": "r r r b r r r", "wears": "bell" })");
    kitchen.Bake();

    const json atlas = json::parse(ReadFile(kitchen.Output("atlases/Runtime/Runtime_dressing_Model.json")));
    const auto pixels = [&](const char* sprite) {
        const json& page = atlas.at("pages").at(atlas.at("sprites").at(sprite).at("page").get<int>());
        const Bitmap picture = kitchen.Picture("pages/" + page.at("file").get<std::string>());
        return std::vector{picture.At(0, 0), picture.At(1, 0)};
    };
    constexpr Pixel Red{255, 0, 0, 255};
    constexpr Pixel Blue{0, 0, 255, 255};
    EXPECT_THAT(pixels("dressup_model_0"), testing::ElementsAre(Blue, Red));
    EXPECT_THAT(pixels("dressup_model_1"), testing::ElementsAre(Blue, Blue));
}

TEST(Wardrobe, AMistakeInAnOutfitFailsTheBakeAndIsNamed) {
    // The palette entry "short" is present in the other test too and does no harm there: it is
    // refused only when an outfit uses it.
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {R"("colours": "r r r r r r r", "wears": "bel")", "no \"bel\" to wear"},
        {R"("colours": "r r r r r r r", "wears": "bell", "print": "dots")", "id \"dots\""},
        {R"("colours": "r r r r r r r", "wears": "pet")", "\"pet\" is not given"},
        {R"("colours": "r r r", "wears": "bell")", "7 colours"},
        {R"("colours": "r r r r r r mauve", "wears": "bell")", "mauve"},
        {R"("colours": "r r r r r r short", "wears": "bell")", "\"#f00\" is not a colour"},
    };
    for (const auto& [outfit, complaint] : mistakes) {
        const Kitchen kitchen{{AddWardrobeJobs}};
        // The outfit has a name here, which the message must give along with the fault.
        PutWardrobe(kitchen, R"({ "name": "Sailor", )" + outfit + "}");
        EXPECT_THAT(kitchen.TryBake().failures,
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("Sailor"), testing::HasSubstr(complaint))));
    }
}

} // namespace
} // namespace Baker
