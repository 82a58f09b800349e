/*
 * Bakes small episode plans and checks their error messages, the order of their hidden objects and
 * the fairness of the hiding, then applies the same fairness check to the game's own content. The
 * fixture supplies art, surfaces, props and kinds, and a test adds only the plan lines it is
 * about. BakedEpisode reads the result back from the output folder for FindUnfairness to judge.
 */
#include "Baker/Episodes/EpisodeRecipe.h"
#include "Baker/Episodes/Fairness.h"
#include "Baker/Recipes.h"
#include "Kitchen.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The sources for small episodes on a meadow with a pond.
class Plans : public testing::Test {
protected:
    // The sign shows noto:old-key by way of #emblem, and kinds.json gives that same picture to
    // Key. A plan with both a sign and a Key therefore gives the hidden object away, which one of
    // the mistakes below relies on.
    Plans() {
        kitchen.Put("plans/art/art.svg", Drawing(1, 1, R"(<rect id="wall" x="-100" y="-200" width="200" height="200"/>
            <g id="sign"><use href="#emblem"/></g><image id="emblem" href="noto:old-key" y="-50" width="50"/>)"));
        kitchen.Put("plans/palettes.list", "");
        kitchen.Put("plans/surfaces.list", "surface grass fill=#0F0\nsurface water fill=#00F wet");
        kitchen.Put("plans/props/Few.list", "prop wall size=2 behind=1.2,-0.3\nprop sign size=1");
        kitchen.Put("plans/vignettes/few.list", "vignette pair\nput wall 0,0 6,0");
        kitchen.Put("plans/kinds.json", R"({"Key": "old-key", "Kite": "kite"})");
        kitchen.Put("templates/Scenery/Still.json", "{}");
    }

    void Write(const std::string& lines) const {
        kitchen.Put("plans/episodes/Small.plan", "use Few\nground grass\noval water 26,26 radii=3\n" + lines);
    }

    Kitchen kitchen{{AddEpisodeJobs, AddCopyJobs}};
};

TEST_F(Plans, AMistakeIsReportedWithItsPlace) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"put wall 26,26", "Small.plan:4: wall does not belong on the water"},
        {"route wall 20,26 31,26", "Small.plan:4: wall does not belong on the water"},
        {"put tower 3,3", "Small.plan:4: there is no prop \"tower\""},
        {"put wall.2 3,3", "Small.plan:4: there is no picture for \"wall.2\""},
        {"put wall 3,3 sise=2", "Small.plan:4: \"put\" does not know \"sise\""},
        {"put wall 3,x", "Small.plan:4: \"x\" is not a number"},
        {"put pair 20,26", "Small.plan:4: wall does not belong on the water at 26.0,26.0"},
        {"put wall 9,9\nhide Key count=2", "Small.plan:5: no free nook is left for \"Key\""},
        {"lay Kettle 9,9", "there is no kind \"Kettle\""},
        {"put sign 3,3\nlay Key 9,9", "the scenery shows \"Key\", which is sought here"},
    };
    // The pond explains several cases: the route from 20,26 to 31,26 crosses it, and the pair at
    // 20,26 puts its second wall 6 further right, at 26,26.
    for (const auto& [lines, error] : cases) {
        Write(lines);
        EXPECT_THAT(kitchen.TryBake().failures, ElementsAre(HasSubstr(error))) << lines;
    }
    // Small.plan still holds the last mistake and never places this vignette, yet the vignette's
    // own fault is the one failure expected.
    kitchen.Put("plans/vignettes/few.list", "vignette endless\nput wall|endless 0,0");
    EXPECT_THAT(kitchen.TryBake().failures, ElementsAre(HasSubstr("endless holds itself")));
}

TEST_F(Plans, SceneryMovesHiddenObjectsButKeepsTheirOrderAndTheirView) {
    const std::string objects = "hide Kite count=2\nlay Key 9,9\nlay Kite 20,9\nhide Key count=1\n";
    for (const char* scenery : {"row wall 4,16 20,16 step=4", "fill wall count=70 on=grass"}) {
        Write(objects + scenery);
        kitchen.Bake();
        const BakedEpisode episode{kitchen.options.output, "Small"};
        std::vector<std::string> kinds;
        for (const BakedEpisode::Object& object : episode.Objects())
            kinds.push_back(object.kind);
        // Objects are grouped by kind, and within a kind they follow the plan. The laid Kite at x
        // 20 comes after the two hidden ones, so it has index 2, and the laid Key at x 9 comes
        // before the hidden one, at index 3.
        ASSERT_THAT(kinds, ElementsAre("Kite", "Kite", "Kite", "Key", "Key"));
        EXPECT_EQ(episode.Objects()[2].middle.x, 20);
        EXPECT_EQ(episode.Objects()[3].middle.x, 9);
        EXPECT_THAT(FindUnfairness(episode), IsEmpty());
    }
}

TEST_F(Plans, UnfairHidingIsFound) {
    // A thing is laid by its foot and reported by its middle, half its size higher: 4.5 - 0.3
    // gives 4.2. The Kite at 5,4.5 is behind its wall, while the one at 10,5.1 stands in front and
    // is not reported. The last two Keys are 0.3 apart but 0.6 wide, so they overlap.
    Write("put wall 5,5 10,5\nlay Kite 5,4.5 10,5.1 size=0.6\nlay Key 0.5,9 16,31 20,9 20.3,9 size=0.6");
    kitchen.Bake();
    EXPECT_THAT(FindUnfairness({kitchen.options.output, "Small"}),
                ElementsAre("Kite at 5.0,4.2 shows only 0%", "Key at 0.5,8.7 is too near the edge",
                            "Key at 16.0,30.7 is too near the edge", "Key at 20.3,8.7 overlaps Key at 20.0,8.7"));
}

TEST(Episodes, AllHideFairlyAndEveryKindIsSought) {
    const Path content = TUCKAWAY_CONTENT_DIR;
    // Starts with every sprite in the atlas of hidden objects. Each episode strikes out the kinds
    // it contains, so whatever is left at the end is sought nowhere.
    nlohmann::json unsought =
        nlohmann::json::parse(ReadFile(content / "atlases/Runtime/Runtime_HiddenObjects.json"))["sprites"];
    for (const Path& file : ListFiles(content / "episodes")) {
        const BakedEpisode episode{content, file.stem()};
        EXPECT_THAT(FindUnfairness(episode), IsEmpty()) << file;
        EXPECT_GE(episode.SceneryCount(), 600) << file;
        for (const BakedEpisode::Object& object : episode.Objects())
            unsought.erase(object.kind);
    }
    EXPECT_THAT(unsought, IsEmpty()) << "the collection could never be completed";
}

} // namespace
} // namespace Baker
