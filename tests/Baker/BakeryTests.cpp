/*
 * Runs the whole bakery on small source folders and checks which jobs run, which files remain and
 * what failures say. A test puts sources into a Kitchen, bakes, changes something and bakes again
 * in the same folders, so the later expectations in a test depend on the earlier bakes.
 */
#include "Kitchen.h"

#include <gmock/gmock.h>

namespace Baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string Square = Drawing(4, 4, "<rect width='4' height='4'/>");

// Each bake here starts from what the last one left, so the order of the steps matters. The lists
// name the jobs that ran, not every file they wrote: the atlas job also makes pages/A-0.mips.
TEST(Bakery, RedoesOnlyWhatAChangeReaches) {
    Kitchen kitchen;
    kitchen.Put("note.txt", "one");
    kitchen.Put("atlases/A/parts/dot.svg", Square);
    kitchen.Put("atlases/A/box.svg", Square);
    kitchen.Put("sprites/user.svg", Drawing(4, 4, "<image href='../atlases/A/parts/dot.svg'/>"));
    EXPECT_THAT(kitchen.Bake(), ElementsAre("atlases/A.json", "note.txt", "sprites/user.mips"));

    // Writing the same text again must not count as a change, even though the file itself is
    // written anew.
    kitchen.Put("note.txt", "one");
    EXPECT_THAT(kitchen.Bake(), IsEmpty());
    // The dot lies inside the atlas folder, but under parts, so it is no sprite of the atlas. Only
    // the sprite that places it is baked again.
    kitchen.Put("atlases/A/parts/dot.svg", Drawing(2, 2, ""));
    EXPECT_THAT(kitchen.Bake(), ElementsAre("sprites/user.mips"));
    kitchen.Put("atlases/A/new.svg", Square);
    EXPECT_THAT(kitchen.Bake(), ElementsAre("atlases/A.json"));
    // A missing page is enough to run the atlas job again, although none of its sources has
    // changed.
    std::filesystem::remove(kitchen.Output("pages/A-0.mips"));
    EXPECT_THAT(kitchen.Bake(), ElementsAre("atlases/A.json"));

    // A new version makes every job stale, but the filter lets only the note through. Once the
    // filter is gone, the two jobs left out are still due, and the note is not baked a second
    // time.
    ++kitchen.options.version;
    kitchen.options.only = "note";
    EXPECT_THAT(kitchen.Bake(), ElementsAre("note.txt"));
    // The four are A.json, its page, the note and the sprite: a filtered bake keeps the outputs of
    // the jobs it skips.
    EXPECT_EQ(kitchen.Outputs().size(), 4U);
    kitchen.options.only = "";
    EXPECT_THAT(kitchen.Bake(), ElementsAre("atlases/A.json", "sprites/user.mips"));
}

TEST(Bakery, RemovesItsOwnStaleFilesAndNoOthers) {
    const Kitchen kitchen;
    kitchen.Put("note.txt", "one");
    // The preview makes the atlas need a second page, A-1. The plain square that replaces it later
    // needs only A-0, so A-1 becomes stale although its job still exists.
    kitchen.Put("atlases/A/box.svg", Drawing(4, 4, "", "data-preview='2'"));
    kitchen.Bake();
    ASSERT_TRUE(std::filesystem::exists(kitchen.Output("pages/A-1.mips")));
    WriteFile(kitchen.Output("foreign.txt"), "");

    kitchen.Remove("note.txt");
    kitchen.Put("atlases/A/box.svg", Square);
    kitchen.Bake();
    EXPECT_THAT(kitchen.Outputs(), ElementsAre("atlases/A.json", "foreign.txt", "pages/A-0.mips"));
}

TEST(Bakery, AFailedJobKeepsItsLastOutputAndIsTriedAgain) {
    const Kitchen kitchen;
    kitchen.Put("sprites/a.svg", Square);
    kitchen.Bake();
    kitchen.Put("sprites/a.svg", "<svg");
    kitchen.Put("sprites/b.svg", Square);

    EXPECT_THAT(kitchen.TryBake().baked, ElementsAre("sprites/b.mips"));
    // A second try reports the failure again, which shows that a failed job is not taken for done.
    // The 4 pixel wide picture is the one from the first bake.
    EXPECT_EQ(kitchen.TryBake().failures.size(), 1U);
    EXPECT_EQ(kitchen.Picture("sprites/a.mips").Width(), 4);
}

TEST(Bakery, RefusesTwoJobsThatMakeOneFile) {
    const Kitchen kitchen;
    kitchen.Put("atlases/A/box.svg", Square);
    // The two atlases have different JSON files, but their pages are named by the last folder
    // alone, so both would write pages/A-0.mips.
    kitchen.Put("atlases/Runtime/A/box.svg", Square);
    EXPECT_THAT(kitchen.TryBake().failures, testing::Contains(HasSubstr("pages/A-0.mips")));

    kitchen.Remove("atlases/A/box.svg");
    EXPECT_THAT(kitchen.Bake(), ElementsAre("atlases/Runtime/A.json"));
}

TEST(Bakery, NamesTheFileAndTheFault) {
    struct Case {
        const char* file;
        std::string text;
        const char* fault;
    };
    // A bar holds two quarter notes under this heading, so the bar EFG below is one note too long.
    const std::string tune = "X:1\nT:t\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n";
    const Case cases[] = {
        {"sprites/a.svg", "<svg viewBox='0 0 1 1'>\n<g>\n</svg>", "line 3"},
        {"sprites/a.svg", "<svg/>", "viewBox"},
        {"sprites/a.svg", Drawing(4, 4, "<g><text>Hi</text></g>"), "<text>"},
        {"sprites/a.svg", Drawing(4, 4, "<image href='noto:no-such-thing'/>"), "no-such-thing"},
        {"sprites/a.svg", Drawing(4, 4, "<image href='gone.svg'/>"), "gone.svg"},
        {"sprites/a.svg", Drawing(4, 4, "<image href='a.svg'/>"), "places itself"},
        {"atlases/A/a.svg", Drawing(4, 4, "", "data-border='1 2'"), "4 numbers"},
        {"atlases/A/list.json", R"({"fox": {"pivto": [0, 0]}})", "fox: pivto"},
        {"atlases/A/atlas.json", R"({"scale": 0})", "above 0"},
        {"audio/Music/a.abc", tune + "CD|EFG|AB|\n", "Warning"},
        {"audio/Music/a.abc", tune + "CD|\n\nEF|\n", "empty line"},
        {"audio/Music/a.abc", tune + "CD|[Q:1/4=90]EF|\n", "one tempo"},
        {"audio/Sfx/a.abc", tune + "zz|\n", "no sound"},
    };
    // Each case gets its own kitchen, so the single failure expected can only come from its one
    // source.
    for (const Case& broken : cases) {
        const Kitchen kitchen;
        kitchen.Put(broken.file, broken.text);
        EXPECT_THAT(kitchen.TryBake().failures, ElementsAre(AllOf(HasSubstr(broken.file), HasSubstr(broken.fault))));
    }
}

TEST(Bakery, GivesTheSameBytesOnOneThreadAsOnMany) {
    // Twenty sprites share one atlas page, so an order that depended on thread timing would show
    // up as different bytes.
    Kitchen one;
    Kitchen many;
    one.options.threads = 1;
    many.options.threads = 8;
    for (const Kitchen* kitchen : {&one, &many}) {
        for (int index = 0; index < 20; ++index)
            kitchen->Put("atlases/A/" + std::to_string(index) + ".svg",
                         Drawing(20, 20, "<circle r='" + std::to_string(index) + "'/>"));
        kitchen->Put("audio/Sfx/a.abc", "X:1\nT:t\nM:none\nL:1/8\nK:C\nCEG|\n");
        kitchen->Bake();
    }
    ASSERT_THAT(many.Outputs(), ElementsAre("atlases/A.json", "audio/Sfx/a.ogg", "pages/A-0.mips"));
    for (const Path& file : many.Outputs())
        EXPECT_TRUE(ReadFile(one.Output(file)) == ReadFile(many.Output(file))) << file;
}

} // namespace
} // namespace Baker
