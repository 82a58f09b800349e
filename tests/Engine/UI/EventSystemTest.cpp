/*
 * Feeds fingers, mouse and keys through the test app and checks which UI objects react and in
 * which order. Handlers and listeners append words to a string, and comparing the whole string
 * shows missing, surplus and misplaced calls alike. Most helpers empty their string as they return
 * it, so that an expectation covers just the input since the last one. The tests go from raw
 * pointer events through buttons and toggles to text fields.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasFixture.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Tests {

using namespace Engine;

namespace {

// The screen is 1080 by 1920, so controls without an anchor or position are centred here.
constexpr Vec2 Middle{540, 960};
constexpr Vec2 Outside{20, 20};

// Writes pointer and drag calls into one string, so that their order across both interfaces can be
// compared.
class Recorder : public Component, public PointerHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
    void OnDrop(const PointerEvent&) override { heard += "drop "; }

    std::string Take() { return std::exchange(heard, {}); }

private:
    std::string heard;
};

class Pointers : public CanvasFixture {
protected:
    // The Image sits on a child, so a tap lands on the icon and has to find its way up to the
    // button. Without a parent the button goes straight under the UI canvas.
    Button& AddButton(const std::string& name, Object* parent = nullptr) {
        Object& object = app.Spawn(R"({"components": {"RectTransform": {"size": 200}, "Button": {}},
                                       "children": [{"name": "Icon", "components": {"Image": {}}}]})",
                                   parent ? parent : &app.Find("UI"));
        auto& button = object.Require<Button>();
        button.onClick.ConnectForGood([this, name] { clicked += name; });
        return button;
    }

    // Returns the clicks of earlier taps too, if nothing has taken them yet.
    std::string TapMiddle() {
        app.Tap(Middle);
        return std::exchange(clicked, {});
    }

    std::string clicked;
};

TEST_F(Pointers, HandlersHearEachGestureInOrder) {
    auto& first = Add(R"({"components": {"RectTransform": {"size": 200}}})").Add<Recorder>();
    auto& second = Add(R"({"position": [300, 0], "components": {"RectTransform": {"size": 200}}})").Add<Recorder>();

    // A move of 10 pixels is still a click, whereas the 300 below make a drag, which ends without
    // one.
    app.Drag(Middle, Middle + Vec2{10, 0}, 2);
    EXPECT_EQ(first.Take(), "enter down up click exit ");

    app.Drag(Middle, Middle + Vec2{300, 0}, 2);
    // The box reaches 100 to each side, so the first move of 150 already leaves it, before the
    // drag begins. The drop on the target comes before the up and the end on the source.
    EXPECT_EQ(first.Take(), "enter down exit begin drag drag up end ");
    EXPECT_EQ(second.Take(), "enter drop exit ");

    app.Send(FingerChanged{0, TouchPhase::Began, Middle});
    app.Send(FingerChanged{0, TouchPhase::Cancelled, Middle});
    // A cancelled touch is released without a click.
    EXPECT_EQ(first.Take(), "enter down up exit ");

    app.Click(Middle);
    // The mouse stays over the control after a click, so no exit follows as it does for a lifted
    // finger.
    EXPECT_EQ(first.Take(), "enter down up click ");
}

TEST_F(Pointers, OnlyTheTopmostVisibleControlIsClicked) {
    Object& popup = app.Spawn(R"({"layer": "UI", "components": {"Canvas": {"sortingOrder": 5}}, "children": [
        {"name": "Nested", "components": {"Canvas": {}, "CanvasGroup": {}, "Clip": {}}}]})");
    Object& nested = popup.Child(0);
    // This button is added first but lies in the canvas with sorting order 5, so it wins over the
    // two added later to the UI canvas.
    Button& top = AddButton("top", &nested);
    AddButton("early");
    AddButton("late");
    EXPECT_EQ(TapMiddle(), "top");

    top.SetInteractable(false);
    // A button that is not interactable still catches the tap and keeps it from those below.
    EXPECT_EQ(TapMiddle(), "");
    top.SetInteractable(true);

    nested.Require<Canvas>().SetEnabled(false);
    EXPECT_EQ(TapMiddle(), "late");
    nested.Require<Canvas>().SetEnabled(true);

    nested.Require<CanvasGroup>().SetCatchesPointer(false);
    EXPECT_EQ(TapMiddle(), "late");
    nested.Require<CanvasGroup>().SetCatchesPointer(true);

    // The clip now reaches 25 units from the middle. A tap at 60 would hit the button, which
    // reaches 100, but is clipped away and goes to "late". TapMiddle then returns both clicks.
    nested.Require<RectTransform>().SetSize({50, 50});
    app.Tap(Middle + Vec2{60, 0});
    EXPECT_EQ(TapMiddle(), "latetop");

    app.Drag(Middle, Outside);
    EXPECT_EQ(clicked, "");
}

TEST_F(Pointers, AReleaseIsOverUIEvenWhenItsClickDestroysTheButtonAndFails) {
    Button& button = AddButton("once");
    button.onClick.ConnectForGood([&button] {
        // The button is gone from here on, so the rest of the test must not use the reference.
        button.Owner().DestroyImmediately();
        throw std::runtime_error("broken listener");
    });
    app.Send(FingerChanged{7, TouchPhase::Began, Outside});
    app.Send(FingerChanged{8, TouchPhase::Began, Middle});
    app.Send(FingerChanged{8, TouchPhase::Ended, Middle});
    // Pointers are numbered in the order in which they touch, not by finger id: finger 7 is
    // pointer 0 and finger 8 is pointer 1.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    // The listener's exception is collected as a problem and does not end the test.
    EXPECT_EQ(app.TakeProblems().size(), 1U);

    // The released finger counts as over the UI only until the next frame.
    app.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));
}

TEST_F(Pointers, AGroupKeepsOneToggleOn) {
    Add(R"({"name": "Tabs", "components": {"RowLayout": {}, "ToggleGroup": {}}, "children": [
        {"name": "A", "components": {"Toggle": {"group": "..", "isOn": true}}},
        {"name": "B", "components": {"Toggle": {"group": "..", "checkmark": "Tick"}}, "children": [{"name": "Tick"}]},
        {"name": "Free", "components": {"Toggle": {}}}]})");
    std::string heard;
    for (Object* tab : app.Find("UI/Tabs").Children()) {
        tab->Require<Toggle>().onValueChanged.ConnectForGood(
            [&heard, tab](bool on) { heard += tab->Name() + (on ? "+" : "-"); });
    }
    app.Step();
    EXPECT_FALSE(app.Find("UI/Tabs/B/Tick").IsActive());

    for (const char* path : {"UI/Tabs/B", "UI/Tabs/B", "UI/Tabs/Free", "UI/Tabs/Free"})
        app.Tap(path);
    // Turning B on turns A off first. The second tap on B changes nothing, since a group keeps one
    // toggle on, while Free, which has no group, goes on and off.
    EXPECT_EQ(heard, "A-B+Free+Free-");
    EXPECT_TRUE(app.Find("UI/Tabs/B/Tick").IsActive());
    EXPECT_EQ(EventSystem::Selected(), &app.Find("UI/Tabs/Free"));
}

class InputFields : public CanvasFixture {
protected:
    // The base class is constructed before this member, so app and its canvas already exist here.
    InputField& field = Add(R"({"name": "Field", "components": {"RectTransform": {"size": [300, 80]},
        "InputField": {"label": "Label", "placeholder": "Hint"}},
        "children": [{"name": "Hint"}, {"name": "Label", "components": {"Text": {"align": "Left"}}}]})")
                            .Require<InputField>();
};

TEST_F(InputFields, EditsWholeCharactersWhileFocused) {
    std::string heard;
    field.onEndEdit.ConnectForGood([&heard](const std::string& text) { heard += "end:" + text + " "; });
    field.onSubmit.ConnectForGood([&heard](const std::string& text) { heard += "submit:" + text + " "; });

    app.Type("unheard");
    app.Click("UI/Field");
    app.Press(Key::Backspace);
    app.Type("aé∞\nz");
    // The line break was dropped, leaving "aé∞z" with the caret at the end, where Delete does
    // nothing. Left and Backspace take out ∞, then Home, Right and Delete take out é. The caret is
    // now after the "a", so "b" makes "abz". Both removed characters are several bytes long in
    // UTF-8.
    for (const Key key : {Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Right, Key::Delete})
        app.Press(key);
    app.Type("b");
    EXPECT_EQ(app.Reads("UI/Field/Label"), "abz");
    EXPECT_FALSE(app.Find("UI/Field/Hint").IsActive());

    app.Press(Key::Return);
    app.Type("unheard");
    // The field starts at 390, so this click at 391 puts the caret before the first character.
    app.Click(Middle - Vec2{149, 0});
    app.Type("1");
    app.Click(Outside);
    // Return ends the edit and then submits it. A click elsewhere only ends it.
    EXPECT_EQ(heard, "end:abz submit:abz end:1abz ");
}

TEST_F(InputFields, TheCaretStaysInViewAndAListenerMayRewriteTheText) {
    field.onValueChanged.ConnectForGood([this](const std::string& text) {
        if (text.ends_with('!'))
            field.SetText("no");
    });
    field.Focus();
    app.Type("a line that is far too long for its field");
    EXPECT_NEAR(Edges("UI/Field/Label/Caret")[2], Edges("UI/Field")[2], 4);

    app.Type("!");
    app.Type("w");
    EXPECT_EQ(field.GetText(), "now");
    // Once the text fits again, the label is back in its place instead of staying shifted.
    EXPECT_EQ(Edges("UI/Field/Label"), Edges("UI/Field"));
}

} // namespace

} // namespace Tests
