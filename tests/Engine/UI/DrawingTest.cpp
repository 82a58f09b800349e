/*
 * Checks what the UI puts into the display's draw list, as plain numbers and without a renderer.
 * Each test spawns objects from JSON under the fixture's canvas, runs a frame and reads the
 * vertices and batches which that frame left behind. Draw and Filled each run a frame of their
 * own, while reading Display::Current().List() directly shows the last one again.
 */
#include "Engine/Graphics/Display.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasFixture.h"
#include "Engine/UI/Image.h"

namespace Tests {

using namespace Engine;

namespace {

/// Without a renderer no page is read. The frame's border is 20 canvas units.
constexpr const char* Atlas = R"({"pages": [{"file": "Shapes-0.mips", "width": 200, "height": 100}], "sprites": {
    "wide": {"page": 0, "rect": [0, 0, 200, 100], "pivot": [0.5, 0.5], "pixelsPerUnit": 200},
    "frame": {"page": 0, "rect": [0, 0, 100, 100], "pivot": [0.5, 0.5], "pixelsPerUnit": 200,
              "border": [40, 40, 40, 40]}}})";

class CanvasDrawing : public CanvasFixture {
protected:
    CanvasDrawing() : CanvasFixture({.files = {{"atlases/Shapes.json", Atlas}, {"pages/Shapes-0.mips", ""}}}) {}

    /// The corners of the next frame's quads, each from its bottom left.
    std::span<const DrawList::Vertex> Draw() {
        // The step comes first because the list holds the frame that was drawn last. The span only
        // views that list, so it has to be taken anew after another step.
        app.Step();
        return Display::Current().List().Vertices();
    }

    /// The screen pixels filled in the next frame, counted as often as they are filled.
    float Filled() {
        const auto corners = Draw();
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 4) {
            // Corners 0 and 2 lie on a quad's diagonal. Overlapping quads add up, so a pixel drawn
            // twice raises the sum.
            const Vec2 extent = corners[i + 2].position - corners[i].position;
            area += std::abs(extent.x * extent.y);
        }
        return std::round(area);
    }
};

TEST_F(CanvasDrawing, AnImageFillsEachOfItsPixelsOnce) {
    struct Case {
        std::string size;
        std::string image;
        std::size_t quads;
        float filled;
        float lastU; ///< How far right in the page the last quad reaches.
    };
    // Fit makes the wide sprite 100 by 50, and Cover shows the middle half of its width, up to U
    // 0.75. The frame takes half the page, hence U 0.5. At a height of 20 its borders leave no
    // middle row, so 6 quads remain. Filled to 0.6 it is 60 wide and keeps both side borders; at
    // 0.1 only 10 units of the left border remain, which is 20 of the page's 200 pixels.
    const Case cases[] = {
        {"100", R"("fillAmount": 0.25, "fillAxis": "Vertical")", 1, 2500, 1},
        {"100", R"("sprite": "Shapes:wide", "aspect": "Fit")", 1, 5000, 1},
        {"100", R"("sprite": "Shapes:wide", "aspect": "Cover")", 1, 10000, 0.75},
        {"100", R"("sprite": "Shapes:wide", "fillAmount": 0.3)", 1, 3000, 0.3F},
        {"100", R"("sprite": "Shapes:frame")", 9, 10000, 0.5},
        {"[100, 20]", R"("sprite": "Shapes:frame")", 6, 2000, 0.5},
        {"100", R"("sprite": "Shapes:frame", "fillAmount": 0.6)", 9, 6000, 0.5},
        {"100", R"("sprite": "Shapes:frame", "fillAmount": 0.1)", 3, 1000, 0.1F},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.size + test.image);
        Object& object =
            Add(R"({"components": {"RectTransform": {"size": )" + test.size + R"(}, "Image": {)" + test.image + "}}}");
        EXPECT_EQ(Filled(), test.filled);
        ASSERT_EQ(Draw().size(), test.quads * 4);
        EXPECT_NEAR(Draw().last(2).front().uv.x, test.lastU, 1e-4);
        object.DestroyImmediately();
    }
}

TEST_F(CanvasDrawing, AMissingSpriteAndADisabledCanvasShowNothing) {
    Object& panel = Add(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"RectTransform": {"size": 10}, "Image": {}}}]})");
    EXPECT_EQ(Filled(), 100);
    panel.Require<Canvas>().SetEnabled(false);
    EXPECT_EQ(Filled(), 0);
    panel.Require<Canvas>().SetEnabled(true);
    EXPECT_EQ(Filled(), 100);
    // An Image whose data names no sprite fills its rectangle, but one set to a null sprite draws
    // nothing.
    panel.Child(0).Require<Image>().SetSprite(nullptr);
    EXPECT_EQ(Filled(), 0);
}

TEST_F(CanvasDrawing, GroupsAndClipsHoldForTheirSubtreeAlone) {
    Add(R"({"components": {"RectTransform": {"size": 100}, "Clip": {}, "CanvasGroup": {"alpha": 0.5}}, "children": [
        {"components": {"RectTransform": {"size": 500}, "CanvasGroup": {"alpha": 0.4}, "Image": {}}}]})");
    Add(R"({"components": {"Image": {}}})");
    const auto corners = Draw();
    const auto batches = Display::Current().List().Batches();
    ASSERT_EQ(batches.size(), 2U);
    // Alphas multiply down the tree: 0.5 * 0.4 * 255 = 51.
    EXPECT_EQ(corners.front().color[3], 51);
    EXPECT_EQ(batches[0].style.clip, Rect::Around({540, 960}, {100, 100}));
    EXPECT_EQ(corners.back().color[3], 255);
    EXPECT_EQ(batches[1].style.clip.Extent(), Vec2(1080, 1920));
}

TEST_F(CanvasDrawing, APressedButtonShrinksAboutItsMiddleAndThenLooksExactlyAsBefore) {
    Object& button = Add(R"({"components": {"RectTransform": {"anchor": "BottomLeft", "size": 100},
        "Button": {"pressedScale": 0.8}, "RowLayout": {}}, "children": [{"components": {"Image": {}}}]})");
    Draw();
    // This is a copy, since the frames that follow change the display's own list.
    const DrawList atRest = Display::Current().List();

    app.Send(MouseButton{{5, 5}, true});
    // The 100 units shrink to 80, so the left edge moves from 0 to 10. The pointer at 5 is then
    // beside the image, yet the button stays pressed.
    EXPECT_NEAR(Draw().front().position.x, 10, 0.01);
    EXPECT_LT(Draw().front().color[0], 255);
    app.Send(MouseButton{{5, 5}, false});
    app.Wait(0.5);
    EXPECT_TRUE(Display::Current().List().LooksLike(atRest));

    button.Require<Button>().SetInteractable(false);
    Draw();
    EXPECT_GT(Display::Current().List().Batches().front().style.grey, 0);
}

} // namespace

} // namespace Tests
