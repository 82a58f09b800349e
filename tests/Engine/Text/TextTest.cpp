/*
 * Checks the way from a string to glyphs on the screen: tags parsed into a look for each
 * character, characters broken into lines of a given width, and labels laid out, shrunk and drawn
 * under a canvas. The parser and Paragraph are called directly; the label and overlay tests run
 * frames and count the vertices in the display's list, four to a quad.
 */
#include "Engine/UI/Text.h"

#include "Engine/Graphics/Display.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Overlay.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tests {
namespace {

using namespace Engine;

/// What shows of a text, with a mark after each character for each kind of tag that holds for it.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const auto& [code, byte, look] : ParseRichText(text, TextStyles::Current())) {
        shown += code < 0x80 ? std::string(1, static_cast<char>(code)) : fmt::format("U+{0:X};", std::uint32_t{code});
        shown += fmt::format("{0}{1}{2}", look.color ? "'" : "", look.gradient ? "^" : "", look.material ? "*" : "");
    }
    return shown;
}

TEST(RichText, AppliesSoundTagsAndShowsAllElseAsItIs) {
    // A tag that is unknown, malformed, unfinished or closes nothing stays as text. In the last
    // case neither 0xFF nor a 0xC3 without its second byte is valid UTF-8, so each becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"<material=Outline><gradient=Gold>Hi</gradient>!</material>.", "H^*i^*!*."},
        {"a<color=#FF0000>b<color=#00FF0080>c</color>d", "ab'c'd'"},
        {"1 < 2 </color> <gradient=Nope> <color=#FF> <color", "1 < 2 </color> <gradient=Nope> <color=#FF> <color"},
        {"<<color=#FF0000>>", "<>'"},
        {"∞\xFF\xC3", "U+221E;U+FFFD;U+FFFD;"},
    };
    const TestApp app;
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Shown(text), shown);
}

TEST(Paragraph, BreaksAtSpacesLineBreaksAndInsideAWordThatIsTooWide) {
    const TestApp app;
    const TextStyles& styles = TextStyles::Current();
    const Paragraph paragraph{ParsePlainText("oo oo oo\noooooooo∞\n"), *styles.font, styles.fallbackFonts};
    const float fiveLetters = Paragraph{ParsePlainText("ooooo"), *styles.font, {}}.Break(100).front().width;

    const auto lines = paragraph.Break(fiveLetters);

    std::vector<std::size_t> lengths;
    for (const auto& line : lines)
        lengths.push_back(line.glyphs.size());
    // The five lines are "oo oo " with its trailing space, "oo" with its line break, "ooooo",
    // "ooo∞" with its line break, and the empty one after it.
    ASSERT_THAT(lengths, testing::ElementsAre(6, 3, 5, 5, 0));
    EXPECT_EQ(lines[3].glyphs[3].font, styles.fallbackFonts.front().get());
}

struct Labels : testing::Test {
    Text& Label(const std::string& fields) {
        return app
            .Spawn(R"({"components": {"RectTransform": {"size": [400, 100]}, "Text": {)" + fields + "}}}", &canvas)
            .Require<Text>();
    }

    TestApp app;
    Object& camera = app.Spawn(R"({"components": {"Camera": {"layers": ["UI"]}}})");
    Object& canvas = app.Spawn(R"({"layer": "UI", "components": {"Canvas": {}}})");
};

TEST_F(Labels, ShrinkToFitAndLandOnWholePixelsAtAnyWindowSize) {
    Label(R"("text": "Far too many words for so small a box as this one", "size": 90, "minSize": 10)");
    for (const Size screen : {Size{540, 960}, Size{1080, 2400}, Size{1280, 720}}) {
        Screen::SetSize(screen);
        app.RunFrames(2);

        // The canvas fits 1080 x 1920 by the tighter side: at 1280 x 720 the scale is 720 / 1920 =
        // 0.375, and the box is 150 x 37.5 before the margin of 6.
        const float scale = std::min(Screen::Width() / 1080, Screen::Height() / 1920);
        const Rect box = Rect::Around(Vec2{screen} / 2.0F, Vec2{400, 100} * scale + 6.0F);
        const auto vertices = Display::Current().List().Vertices();
        // The text has 38 letters; its spaces draw nothing.
        EXPECT_EQ(vertices.size(), 38U * 4);
        for (const auto& vertex : vertices) {
            ASSERT_TRUE(box.Contains(vertex.position));
            ASSERT_NEAR(vertex.position.x, std::round(vertex.position.x), 0.01);
        }
    }
}

TEST_F(Labels, TheCaretAndAPointFindEachOtherOnEveryLine) {
    const Text& label = Label(R"("text": "größer\nals ∞", "size": 40)");
    // These are starts of characters, as ö and ß take two bytes; 8 is the line break, 9 the second
    // line, and 16 the end after the three bytes of ∞.
    for (const std::size_t byte : {0, 2, 4, 8, 9, 13, 16})
        EXPECT_EQ(label.IndexAt(label.CaretPosition(byte)), byte);
}

TEST_F(Labels, TheOverlayShowsOnlyWhatIsAskedForInThatFrameAndPassesOnKeys) {
    std::vector<Key> keys;
    const auto listening = Overlay::Current().onKeyDown.Connect([&](Key key) { keys.push_back(key); });
    auto drawing = Overlay::Current().onDraw.Connect([](Overlay& overlay) {
        overlay.TextArea({10, 30}, {200, 50}, "ab", 30);
    });
    app.Press(Key::Tab);
    EXPECT_EQ(Display::Current().List().Vertices().size(), 3U * 4);

    drawing.Disconnect();
    app.Type("x");
    EXPECT_TRUE(Display::Current().List().Vertices().empty());
    EXPECT_THAT(keys, testing::ElementsAre(Key::Tab, Key::Other));
}

} // namespace
} // namespace Tests
