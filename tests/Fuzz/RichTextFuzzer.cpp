// The text of labels in several looks, shaped, laid out, drawn and pointed into, with the tags read as a label
// reads them.
#include "Engine/Scene/Template.h"
#include "Engine/Text/RichText.h"
#include "Engine/UI/Text.h"
#include "Fuzz/Expect.h"
#include "Fuzz/FuzzApp.h"

using namespace Engine;

namespace {

// Each label takes another way through the layout: shrinking to fit, lines that may not wrap, tags
// left as plain text, and a box of no size.
constexpr std::string_view Labels = R"({"name": "UI", "layer": "UI", "components": {"Canvas": {}}, "children": [
    {"components": {"RectTransform": {"size": [400, 100]}, "Text": {"size": 40, "minSize": 10}}},
    {"components": {"RectTransform": {"size": [300, 300]},
                    "Text": {"size": 60, "wrap": false, "align": "BottomRight", "lineSpacing": 0.5, "material": "Outline"}}},
    {"components": {"RectTransform": {"size": [200, 50]}, "Text": {"size": 30, "richText": false, "align": "TopLeft"}}},
    {"components": {"RectTransform": {"size": [0, 0]}, "Text": {"size": 20, "minSize": 1, "gradient": "Gold"}}}]})";

std::vector<Text*> MakeLabels() {
    Tests::FuzzApp::Get();
    // The camera takes in the UI layer, where the canvas lies, so that a step draws the labels
    // too.
    Template{Json::Parse(R"({"name": "Eye", "components": {"Camera": {"layers": ["UI"]}}})", "fuzz"), "Eye"}
        .Instantiate();
    Object& canvas = Template{Json::Parse(Labels, "fuzz"), "UI"}.Instantiate();
    std::vector<Text*> labels;
    for (int i = 0; i < canvas.ChildCount(); ++i)
        labels.push_back(&canvas.Child(i).Require<Text>());
    return labels;
}

/// Only whole tags, from "<" to ">", may be missing from what shows.
void ExpectHiddenOnlyInTags(std::string_view text) {
    // Walks both readings side by side, matching characters by their byte offset. If "<x>" is read
    // as a tag in "a<x>b", "a" matches, the gap runs over three characters, and "b" matches again.
    const auto plain = ParsePlainText(text);
    const auto shown = ParseRichText(text, TextStyles::Current());
    std::size_t next = 0;
    for (std::size_t i = 0; i < plain.size();) {
        if (next < shown.size() && shown[next].byte == plain[i].byte) {
            Tests::Expect::That(shown[next].code == plain[i].code, "a shown character differs from the text");
            ++next;
            ++i;
            continue;
        }
        const std::size_t start = i;
        // The gap ends at the next character that shows, or at the end of the text when none is
        // left. Tags that follow each other directly form one gap, so only its two ends are
        // compared. It holds at least one character, which keeps `i - 1` valid.
        while (i < plain.size() && (next == shown.size() || plain[i].byte != shown[next].byte))
            ++i;
        Tests::Expect::That(plain[start].code == '<' && plain[i - 1].code == '>', "text outside a tag went missing");
    }
    // Anything left over has an offset that the walk never met.
    Tests::Expect::That(next == shown.size(), "a character shows that the text lacks");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made for the first input and kept, since `SetText` replaces what the last one showed.
    static const std::vector<Text*> labels = MakeLabels();
    const std::string_view text = Tests::Expect::Text(data, size);
    for (Text* label : labels)
        label->SetText(std::string{text});
    Tests::FuzzApp& app = Tests::FuzzApp::Get();
    app.Step();
    for (Text* label : labels) {
        // The middle offset may fall inside a tag or a character of several bytes, and the caret
        // must cope with that.
        for (const std::size_t byte : {std::size_t{0}, size / 2, size})
            Tests::Expect::That(label->IndexAt(label->CaretPosition(byte)) <= size, "the caret left the text");
    }
    const auto problems = app.TakeProblems();
    // The message is built before the call, even when the check holds, so `front` must be kept
    // from an empty list.
    Tests::Expect::That(problems.empty(), problems.empty() ? "" : "a label logged: " + problems.front());
    ExpectHiddenOnlyInTags(text);
    return 0;
}
