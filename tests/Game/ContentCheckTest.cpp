/*
 * Adds broken episode, chapter and template files to a test application and compares what the
 * content check reports with a list of expected lines. Small builders write the JSON around the
 * one part that is wrong, so that a file shows no faults besides those listed. The comparison
 * ignores order but not number: a missing line fails the test, and so does an extra one, even if
 * it concerns a file that the test did not add.
 */
#include "Game/ContentCheck.h"

#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A file to add and what must be said about it. Each entry in `faults` stands for a line of its
// own.
struct BrokenFile {
    std::string path;
    std::string text;
    std::vector<std::string> faults; ///< A part of each line that is expected.
};

// Doubled braces are how fmt writes a single one. A caller that passes `rest` replaces the default
// and has to bring its own "sceneObject".
std::string Episode(const std::string& groups, const std::string& rest = R"("sceneObject": [])") {
    const std::string ground = "Town_1_bgTopLeft";
    return fmt::format(
        R"({{"bgTopLeft": "{0}", "bgTopRight": "{0}", "bgBtmLeft": "{0}", "bgBtmRight": "{0}", "hiddenGroups": [{1}], {2}}})",
        ground, groups, rest);
}

// Made to be passed as `rest` to `Episode`. `args` goes in as raw JSON, so a string argument
// carries its own quotes and escapes the inner ones.
std::string Holder(const std::string& address, const std::string& args) {
    return fmt::format(R"("sceneObject": [], "interactableObject": [{{"addressablePath": "{0}", "args": [{1}]}}])",
                       address, args);
}

// `rest` follows a comma and so must hold at least one field.
std::string Chapter(int id, const std::string& rest) {
    return fmt::format(R"({{"id": {0}, "chapterBanner": "Town", {1}}})", id, rest);
}

// A sound group with a single object. Index 1 in Index.json therefore points past its end.
const std::string Key = R"({"addressablePath": "Key", "obj": [{}]})";

} // namespace

TEST(ContentCheck, GivesOneLineForEachFaultWithItsFileAndField) {
    const std::vector<BrokenFile> broken{
        {"episodes/Cut.json", R"({"hiddenGroups": [)", {""}},
        {"episodes/NoScenery.json", R"({"hiddenGroups": []})", {"sceneObject"}},
        {"episodes/Mistyped.json", Episode(R"({"obj": [{"x": "left"}]})"), {"x"}},
        {"episodes/Bare.json", Episode(""), {"no objects"}},
        {"episodes/Twice.json", Episode(Key + "," + Key), {"hiddenGroups[1]: addressablePath"}},
        {"episodes/Unknown.json",
         Episode(R"({"addressablePath": "Grail", "obj": [{}]})", R"("sceneObject": [{"addressablePath": "Moon"}, {}])"),
         {"hiddenGroups[0]: addressablePath: the sprite \"Grail\"",
          "sceneObject[0]: addressablePath: the template \"Moon\"", "empty address"}},
        {"episodes/Index.json",
         Episode(Key, Holder("Interactables/Chest", R"("{\"id\": \"Key\", \"index\": 1}")")),
         {"interactableObject[0]: args[0]: index"}},
        {"episodes/NoArgs.json", Episode(Key, Holder("Interactables/Chest", "")), {"interactableObject[0]: args"}},
        {"episodes/Stuck.json", Episode(Key, Holder("Interactables/Pig", R"("{\"id\": \"Key\"}")")), {"no way points"}},
        {"chapters/Mistyped.json", R"({"id": "four"})", {"id"}},
        {"chapters/Twin.json", Chapter(1, R"("episodes": ["Town_1"])"), {"id"}},
        {"chapters/Far.json",
         Chapter(90, R"("episodes": ["Atlantis"], "prereqChapter": 1, "prereqEpisode": 4)"),
         {"Chapter_90.ogg", "Atlantis", "prereqEpisode: it can never be reached"}},
        {"chapters/Loop.json",
         Chapter(91, R"("episodes": ["Town_1", "Town_2"], "prereqChapter": 91, "prereqEpisode": 1)"),
         {"Chapter_91.ogg", "wait for each other"}},
        {"templates/Odd.json", R"({"components": {"DelayHide": {"dealy": 1}}})", {"dealy"}},
        {"templates/Mute.json", R"({"components": {"SoundEffectFeedback": {"sfxName": "UI/Moo"}}})", {"UI/Moo.ogg"}},
    };
    TestApp::Setup setup;
    // Two chapters have ids far too high, which leaves two gaps.
    std::vector<testing::Matcher<std::string>> expected{HasSubstr("gap in the ids"), HasSubstr("gap in the ids")};
    // The path and the fault must appear in the same line, so a fault blamed on the wrong file
    // does not pass.
    for (const BrokenFile& file : broken) {
        setup.files[file.path] = file.text;
        for (const std::string& fault : file.faults)
            expected.emplace_back(AllOf(StartsWith(file.path), HasSubstr(fault)));
    }
    // The files have to be in the setup before the application is made from it.
    const TestApp app{setup};
    EXPECT_THAT(Game::ContentCheck::Run(), testing::UnorderedElementsAreArray(expected));
}

} // namespace Tests
