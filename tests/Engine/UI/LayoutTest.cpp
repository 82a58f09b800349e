/*
 * Checks where rectangles and layouts end up, mostly as whole canvas units from the canvas's
 * bottom left corner. Objects come from JSON, and their edges are compared with numbers that can
 * be worked out by hand from sizes, margins, padding and spacing. Plain rectangles are right as
 * soon as they are spawned, whereas layouts are read after a step or an explicit rebuild.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasFixture.h"
#include "Engine/UI/Text.h"

namespace Tests {

using namespace Engine;

namespace {

using Rectangles = CanvasFixture;
using Layouts = CanvasFixture;

TEST_F(Rectangles, SceneDataPlacesThem) {
    // Four margins are left, top, right and bottom, so [10, 20, 30, 40] gives 10, 40, 1080 - 30
    // and 1920 - 20. Two are horizontal and vertical. The pivot does not change the place. In the
    // last case the anchors span 540 to 1080 and 0 to 480, and the margin takes 10 from each side.
    const std::pair<std::string, std::array<long, 4>> cases[] = {
        {R"({})", {0, 0, 1080, 1920}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 40, 1050, 1900}},
        {R"({"size": [200, 100]})", {440, 910, 640, 1010}},
        {R"({"anchor": "TopRight", "size": 100, "margin": [30, 20]})", {950, 1800, 1050, 1900}},
        {R"({"anchor": "TopRight", "size": 100, "margin": [30, 20], "pivot": 0.5})", {950, 1800, 1050, 1900}},
        {R"({"anchor": "Bottom", "size": 100, "margin": 30})", {490, 30, 590, 130}},
        {R"({"anchor": "StretchTop", "size": [0, 100], "margin": 30})", {30, 1790, 1050, 1890}},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.25], "margin": 10, "pivot": 0})", {550, 10, 1070, 470}},
    };
    for (const auto& [fields, edges] : cases) {
        Object& box = Add(R"({"name": "Box", "components": {"RectTransform": )" + fields + "}}");
        EXPECT_EQ(Edges("UI/Box"), edges) << fields;
        // The next case looks up the same path, so the old box has to be gone.
        box.DestroyImmediately();
    }
}

TEST_F(Rectangles, AllOfTheDesignSizeStaysVisibleAndAMovedOneKeepsToItsAnchor) {
    Add(R"({"name": "Group", "children": [{"name": "Box", "position": [-5, 0], "active": false,
            "components": {"RectTransform": {"anchor": "TopRight", "size": 100}}}]})");
    Object& box = app.Find("UI/Group/Box");
    // The box is moved while inactive, and the offset has to survive until it is activated.
    box.SetLocalPosition(box.LocalPosition() + Vec3{0, -50, 0});
    box.SetActive(true);

    Screen::SetSize({540, 1200});
    app.Step();
    // The scale is the smaller of 540 / 1080 and 1200 / 1920, so 0.5, and the canvas is 1080 by
    // 2400. The box keeps 5 from the right and 50 from the top.
    EXPECT_EQ(Edges("UI/Group/Box"), Box(975, 2250, 1075, 2350));

    Screen::SetSize({1280, 960});
    app.Step();
    // Here 960 / 1920 decides, and the canvas is 2560 by 1920. The box's middle at 2505 is pixel
    // 1252.5.
    EXPECT_EQ(Edges("UI/Group/Box"), Box(2455, 1770, 2555, 1870));
    EXPECT_EQ(box.Require<RectTransform>().AnchoredPosition(), Vec2(-5, -50));
    EXPECT_NEAR(TestApp::ScreenPoint(box).x, 1252.5, 0.01);
}

// Reads its child's size and place in OnCreate, before any frame has run.
class SizeReader : public Component {
public:
    Vec2 size{0};
    Vec3 position{0};

private:
    void OnCreate() override {
        size = Owner().Find("Child")->Require<RectTransform>().GetSize();
        position = Owner().Find("Child")->Position();
    }
};
const ComponentType<SizeReader> SizeReaderType;

TEST(Canvases, SizesAndPlacesAreRightWhileTheSceneComesToLife) {
    // The camera comes after the canvas that it shows, and the reader before the Canvas and
    // RectTransform beside it, so the values must not depend on the order in the data.
    TestApp app{{.files = {{"scenes/early.json", R"({"children": [
        {"name": "UI", "layer": "UI", "components": {"SizeReader": {}, "Canvas": {}, "RectTransform": {}},
         "children": [{"name": "Child", "components": {"Image": {}, "RectTransform": {"margin": 40}}}]},
        {"position": [40, 7], "components": {"Camera": {"layers": ["UI"]}}}]})"}}}};
    Screen::SetSize({540, 960});
    Scene::Current().Load("early");
    // At half scale the canvas is still 1080 by 1920, and the margin takes 80 from both.
    EXPECT_EQ(app.Get<SizeReader>("UI").size, Vec2(1000, 1840));
    EXPECT_EQ(app.Get<SizeReader>("UI").position, Vec3(40, 7, 0));
}

TEST_F(Layouts, AColumnHugsItsActiveChildrenAndARowSharesWhatIsLeft) {
    Add(R"({"name": "Card", "components": {"RectTransform": {"anchor": "TopLeft", "size": [500, 0]},
            "ColumnLayout": {"padding": 20, "spacing": 10}, "ContentFitter": {"height": true}}, "children": [
        {"name": "Icon", "components": {"RectTransform": {"size": 100}}},
        {"name": "Badge", "components": {"RectTransform": {"size": 900, "ignoreLayout": true}}},
        {"name": "Row", "components": {"RowLayout": {"spacing": 20}, "ContentFitter": {"height": true}}, "children": [
            {"name": "Fixed", "components": {"RectTransform": {"size": [100, 60]}}},
            {"name": "Share", "repeat": 2, "components": {"Image": {}}}]}]})");
    app.Step();
    // The height is 20 + 100 + 10 + 60 + 20 = 210. The badge ignores the layout and adds nothing.
    EXPECT_EQ(Edges("UI/Card"), Box(0, 1710, 500, 1920));
    EXPECT_EQ(Edges("UI/Card/Icon"), Box(200, 1800, 300, 1900));
    // The row is 460 wide. After 100 for the fixed child and two gaps of 20, the two shares get
    // 160 each.
    EXPECT_EQ(Edges("UI/Card/Row/Share2"), Box(320, 1730, 480, 1790));

    app.Find("UI/Card/Icon").SetActive(false);
    // Rebuild applies the change at once, without a step: 20 + 60 + 20 = 100.
    Layout::Rebuild(app.Find("UI/Card"));
    EXPECT_EQ(Edges("UI/Card"), Box(0, 1820, 500, 1920));

    // After this step the new height of Fixed is the only change left, and it has to reach the
    // card through the row between them.
    app.Step();
    app.Get<RectTransform>("UI/Card/Row/Fixed").SetHeight(80);
    app.Step();
    EXPECT_EQ(Edges("UI/Card"), Box(0, 1800, 500, 1920));
}

TEST_F(Layouts, AGridWrapsAtItsWidth) {
    Add(R"({"name": "Grid", "components": {"RectTransform": {"anchor": "BottomLeft", "size": [350, 0]},
            "GridLayout": {"cellSize": [100, 50], "spacing": 10}, "ContentFitter": {"height": true}},
            "children": [{"name": "Cell", "repeat": 5, "components": {"Image": {}}}]})");
    app.Step();
    EXPECT_EQ(Edges("UI/Grid"), Box(0, 0, 350, 110));
    // Three cells and their gaps take 320 of 350, so the columns start at 15. The last row is not
    // centred by itself: its second cell stands in the second column, at 125.
    EXPECT_EQ(Edges("UI/Grid/Cell5"), Box(125, 0, 225, 50));
}

TEST_F(Layouts, ALabelWrapsAtItsColumnsWidthInTheFrameInWhichItChanges) {
    Add(R"({"name": "Card", "components": {"RectTransform": {"size": [300, 0]}, "ColumnLayout": {},
            "ContentFitter": {"height": true}}, "children": [
        {"name": "Label", "components": {"Text": {"text": "Marmalade"}, "ContentFitter": {"height": true}}}]})");
    app.Step();
    const float oneLine = app.Get<RectTransform>("UI/Card").Height();
    ASSERT_GT(oneLine, 0);
    // Two words do not fit into 300, so each gets a line. A single step has to wrap the text and
    // then grow both label and card.
    app.Get<Text>("UI/Card/Label").SetText("Marmalade Marmalade Marmalade");
    app.Step();
    EXPECT_NEAR(app.Get<RectTransform>("UI/Card").Height() / oneLine, 3, 0.5);
}

} // namespace

} // namespace Tests
