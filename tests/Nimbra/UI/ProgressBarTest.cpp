/*
 * Checks the text, the fill and the markers of a progress bar after values are set. SpawnBar puts
 * the fields of a case into an object that serves as its own image and text, with the two markers
 * as children. Each case gets a new bar, in an app that the whole test shares.
 */
#include "Engine/UI/Text.h"
#include "Nimbra/UI/Common/Widget/UI_ProgressBarC.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;

// The fields come first inside the component's braces and a comma follows them, so they must hold
// at least one entry and end without a comma.
UI_ProgressBarC& SpawnBar(TestApp& app, const std::string& fields) {
    const Object& object = app.Spawn(R"({"components": {"RectTransform": {"size": [200, 20]}, "Image": {}, "Text": {},
        "UI_ProgressBarC": {)" + fields +
                                     R"(, "barImage": ".", "BarText": ".", "typeA": "A", "typeB": "B"}},
        "children": [
            {"name": "A", "position": [7, 0], "components": {"RectTransform": {"anchor": "Left", "size": 0}}},
            {"name": "B", "position": [7, 0], "components": {"RectTransform": {"anchor": "Left", "size": 0}}}
        ]})");
    app.Step();
    return object.Require<UI_ProgressBarC>();
}

TEST(ProgressBar, ShowsTheLastOfItsValues) {
    struct Case {
        std::string fields;
        std::vector<float> values;
        std::string text;
        float fill;
    };
    // Text and fill are limited separately: 12.5 of 10 is written in full where the maximum may be
    // exceeded but fills no more than 1, and -2 of 10 reads -20% with a fill of 0. A maximum of 0
    // gives an empty text and a full bar.
    const std::vector<Case> cases{
        {R"("_max": 10, "textType": "Range")", {12}, "10 / 10", 1},
        {R"("_max": 10, "textType": "Range", "_canExceedMax": true)", {12.5F}, "12.5 / 10", 1},
        {R"("_max": 1, "textType": "Percent", "_decimal": "One")", {0.456F}, "45.6%", 0.456F},
        {R"("_max": 10, "textType": "Percent")", {-2}, "-20%", 0},
        {R"("_max": 10, "textType": "Range", "showMax": true)", {10, 5}, "MAX", 0.5F},
        {R"("_max": 0, "textType": "Range")", {-1}, "", 1},
    };
    TestApp app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        UI_ProgressBarC& bar = SpawnBar(app, c.fields);
        bar.Refresh();
        for (const float value : c.values)
            bar.SetValue(value);
        EXPECT_EQ(bar.Owner().Require<Text>().GetText(), c.text);
        EXPECT_FLOAT_EQ(bar.BarImage()->FillAmount(), c.fill);
    }
}

TEST(ProgressBar, MovesTheMarkersThatItUses) {
    // No case places a marker at -1, so the number can stand for an inactive one.
    constexpr float Hidden = -1;
    // A value of 1 out of 4 lies a quarter along the bar's width of 200, at 50 from the left edge.
    // A maximum of 0 gives no such share, and the markers stay at the 7 they were spawned with.
    const std::vector<std::tuple<std::string, float, float>> cases{
        {R"("_max": 4)", Hidden, Hidden},
        {R"("_max": 4, "_ProgressBarTypeFlagMask": "TypeA")", 50, Hidden},
        {R"("_max": 4, "_ProgressBarTypeFlagMask": "TypeB")", Hidden, 50},
        {R"("_max": 4, "_ProgressBarTypeFlagMask": "Everything")", 50, 50},
        {R"("_max": 0, "_ProgressBarTypeFlagMask": "Everything")", 7, 7},
    };
    TestApp app;
    for (const auto& [fields, a, b] : cases) {
        SCOPED_TRACE(fields);
        UI_ProgressBarC& bar = SpawnBar(app, fields);
        bar.SetValue(1);
        const auto placeOf = [&](std::string_view name) {
            const Object& marker = *bar.Owner().Find(name);
            return marker.IsActive() ? marker.Require<RectTransform>().AnchoredPosition().x : Hidden;
        };
        EXPECT_EQ(placeOf("A"), a);
        EXPECT_EQ(placeOf("B"), b);
    }
}

} // namespace
} // namespace Tests
