/*
 * Changes a spinner's number by a held button, by typed text and by a click. SpawnSpinner builds
 * the field and both buttons around the fields of a case and hands out the spinner a frame later.
 * Held and typed changes stay within the bounds, which are 0 and 100 unless a case sets others.
 */
#include "Nimbra/UI/Common/Widget/Spinner.h"

#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;

Spinner& SpawnSpinner(TestApp& app, const std::string& fields) {
    const Object& object = app.Spawn(R"({"components": {"Spinner": {)" + fields +
                                     R"(, "inputField": "Field", "_plusButton": "Plus", "_minusButton": "Minus"}},
        "children": [
            {"name": "Field", "components": {"InputField": {"label": "Label"}},
             "children": [{"name": "Label", "components": {"Text": {}}}]},
            {"name": "Plus", "components": {"ButtonAdvanced": {}}},
            {"name": "Minus", "components": {"ButtonAdvanced": {}}}
        ]})");
    app.Step();
    return object.Require<Spinner>();
}

TEST(Spinner, RepeatsWhileAButtonIsHeld) {
    struct Case {
        std::string fields;
        std::string button;
        double seconds;
        std::vector<int> values;
    };
    // The counts fit a first change after half a second and one more every tenth: 0.75 seconds
    // give three. The faster step depends on the value it starts from, once the step below 100,
    // tenfold from 100 and a hundredfold from 1000, so 1000 falls to 900 and then to 890. The last
    // two cases would leave the range of an int, with 2000000000 taken a hundredfold and with -9
    // less 2147483647, and must stop at the bound. Further repeats there announce nothing.
    const std::vector<Case> cases{
        {R"("_value": 5)", "Plus", 0.45, {}},
        {R"("_value": 5, "_step": 2)", "Plus", 0.75, {7, 9, 11}},
        {R"("_value": 5, "_holdButton": false)", "Plus", 2, {}},
        {R"("_value": 5, "_step": 3)", "Minus", 2, {2, 0}},
        {R"("_value": 98, "_max": 5000, "_fasterStep": true)", "Plus", 0.85, {99, 100, 110, 120}},
        {R"("_value": 1000, "_max": 5000, "_fasterStep": true)", "Minus", 0.65, {900, 890}},
        {R"("_value": 1000, "_max": 2147483647, "_step": 2000000000, "_fasterStep": true)", "Plus", 2, {2147483647}},
        {R"("_value": -9, "_min": -2147483648, "_step": 2147483647)", "Minus", 2, {-2147483647 - 1}},
    };
    TestApp app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Spinner& spinner = SpawnSpinner(app, c.fields);
        std::vector<int> values;
        const auto listening = spinner.onValueChangeInt.Connect([&](int value) { values.push_back(value); });
        auto& button = spinner.Owner().Find(c.button)->Require<ButtonAdvanced>();
        button.OnPointerDown({});
        app.Wait(c.seconds);
        button.OnPointerUp({});
        // A repeat that outlived the release would add values during this second.
        app.Wait(1);
        EXPECT_EQ(values, c.values);
    }
}

TEST(Spinner, KeepsWhatIsTypedWithinItsBounds) {
    // Text that is no whole number, or one too large for an int, becomes the minimum and not the
    // value before it; 17 comes ahead of the lone sign to tell the two apart. So 99999999999 gives
    // 3, while 150 is merely cut to 100.
    const std::vector<std::pair<std::string, int>> cases{
        {"150", 100}, {" +42 ", 42}, {"", 3}, {"17", 17}, {"-", 3}, {"12x", 3}, {"99999999999", 3},
    };
    TestApp app;
    Spinner& spinner = SpawnSpinner(app, R"("_min": 3, "_updateButtonState": true)");
    auto& field = spinner.Owner().Find("Field")->Require<InputField>();
    for (const auto& [typed, value] : cases) {
        SCOPED_TRACE(typed);
        field.SetText(typed);
        EXPECT_EQ(spinner.Value(), value);
        EXPECT_EQ(field.GetText(), std::to_string(value));
        EXPECT_EQ(spinner.PlusButton()->IsInteractable(), value < 100);
        EXPECT_EQ(spinner.MinusButton()->IsInteractable(), value > 3);
    }
}

TEST(Spinner, LetsGoOfAButtonThatIsReplaced) {
    TestApp app;
    Spinner& spinner = SpawnSpinner(app, R"("_value": 5)");
    const auto former = spinner.PlusButton();
    spinner.SetPlusButton(app.Spawn(R"({"components": {"ButtonAdvanced": {}}})").Require<ButtonAdvanced>());
    // If the former button were still connected, both clicks would count and the value would be 7.
    former->onClick.Emit();
    spinner.PlusButton()->onClick.Emit();
    EXPECT_EQ(spinner.Value(), 6);
}

} // namespace
} // namespace Tests
