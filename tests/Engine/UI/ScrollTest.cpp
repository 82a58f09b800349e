/*
 * Checks scroll views and recycled lists by dragging, waiting and comparing positions. The
 * ScrollViews tests move a column of buttons and watch how it coasts, springs back and stops. The
 * Lists tests act as the list's cell source themselves and name cells by index, so the names of
 * the children tell which cells exist. Both use lengths small enough to work out by hand, since
 * ends and cell edges are compared exactly.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasFixture.h"
#include "Engine/UI/RecycledList.h"

namespace Tests {

using namespace Engine;

namespace {

constexpr Vec2 Middle{540, 960};

class ScrollViews : public CanvasFixture {
protected:
    // The view member is initialized before this body runs, so its buttons can be connected here.
    // The step lays out the column: 20 rows of 100 in a view of 500 leave 1500 to scroll.
    ScrollViews() {
        for (Button* button : view.Owner().GetAllInChildren<Button>())
            button->onClick.ConnectForGood([this] { ++clicks; });
        app.Step();
    }

    // Grows as the content moves up, is 0 at the top and negative when the content is pulled below
    // it.
    long Scrolled() const { return Edges("UI/View/Content")[3] - Edges("UI/View")[3]; }

    ScrollView& view = Add(R"({"name": "View",
        "components": {"RectTransform": {"size": 500}, "ScrollView": {"content": "Content"}},
        "children": [{"name": "Content", "components": {"ColumnLayout": {}, "ContentFitter": {"height": true}},
            "children": [{"repeat": 20, "components": {"RectTransform": {"size": [500, 100]}, "Button": {}}}]}]})")
                           .Require<ScrollView>();
    int clicks = 0;
};

TEST_F(ScrollViews, ADragOnAButtonScrollsAndCoastsAndOnlyATapAtRestClicks) {
    app.Drag(Middle, Middle + Vec2{0, 40}, 1);
    EXPECT_EQ(clicks, 0);
    app.Wait(4);
    // The finger moved only 40, so the rest comes from coasting.
    EXPECT_GT(Scrolled(), 100);
    EXPECT_EQ(view.Velocity(), Vec2(0));

    app.Drag(Middle, Middle + Vec2{0, 200});
    // This tap stops the moving content and is used up by that, so no button hears it.
    app.Tap(Middle);
    const long caughtAt = Scrolled();
    app.Wait(1);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_EQ(clicks, 0);

    app.Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViews, TheEndsGiveAndSpringBack) {
    app.Send(MouseButton{Middle, true});
    app.Send(MouseMoved{Middle - Vec2{0, 400}});
    app.Wait(0.5);
    // The finger went down 400, but past the end the content follows only part of the way.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -250);
    app.Send(MouseButton{Middle - Vec2{0, 400}, false});
    app.Wait(1);
    EXPECT_EQ(Scrolled(), 0);

    app.Drag(Middle, Middle + Vec2{0, 900}, 5);
    app.Wait(2);
    EXPECT_EQ(Scrolled(), 1500);
    EXPECT_EQ(view.NormalizedPosition().y, 0);
}

// Whatever its strength, a fling that dies a hair short of an end, which a player cannot tell from the end itself,
// rests at the end.
TEST_F(ScrollViews, AFlingRestsAtAnEndOrClearlyShortOfIt) {
    // Six rows of 100 remain in a view of 500, which leaves 100 to scroll.
    for (int i = 0; i < 14; ++i)
        view.Content().Child(i).SetActive(false);
    app.Step();
    const float hidden = 100;
    // Steps of an eighth are exact in a float, so no error builds up over the pulls.
    for (float pull = 1; pull < 30; pull += 0.125F) {
        view.SetVerticalNormalizedPosition(1);
        app.Drag(Middle, Middle + Vec2{0, pull}, 2);
        app.Wait(3);
        // A normalized position of 1 is the top and 0 the bottom, so this is the distance from the
        // top.
        const float rest = (1 - view.NormalizedPosition().y) * hidden;
        EXPECT_TRUE(rest == 0 || rest == hidden || (rest > 2 && rest < hidden - 2)) << pull << " rests at " << rest;
    }
}

TEST_F(ScrollViews, TheWheelStopsAtTheEndsAndShrinkingContentStaysInView) {
    // The wheel turns what the pointer is over, so the pointer has to be placed first.
    app.Send(MouseMoved{Middle});
    app.Send(WheelTurned{-1});
    app.Send(WheelTurned{-1});
    app.Wait(0.5);
    // One notch is 200, so the 50 below ask for far more than there is.
    EXPECT_EQ(Scrolled(), 400);
    app.Send(WheelTurned{-50});
    app.Wait(0.5);
    EXPECT_EQ(Scrolled(), 1500);

    view.Content().Child(0).SetActive(false);
    app.Step();
    // With 1900 of content the furthest place is 1400, and the view has to move back from 1500.
    EXPECT_EQ(Scrolled(), 1400);
}

/// Names each cell after the index that it shows.
class Lists : public CanvasFixture, public CellSource {
protected:
    // The source and the count have to be set before RefillCells asks for cells.
    RecycledList& Make(const std::string& components, int count) {
        auto& list = Add(R"({"name": "List", "components": {)" + components + "}}").Require<RecycledList>();
        list.SetSource(this);
        list.SetTotalCount(count);
        list.RefillCells();
        app.Step();
        return list;
    }

    std::string Shown() const {
        std::string names;
        for (const Object* cell : app.Find("UI/List").Children())
            names += cell->Name() + " ";
        return names;
    }

    // Cells are made new and destroyed on return, so nothing in a cell can be left over from an
    // earlier index.
    Object& GetObject(int /*index*/) override { return Object::Create("new"); }
    void ReturnObject(Object& cell) override { cell.DestroyImmediately(); }
    void ProvideData(Object& cell, int index) override {
        cell.SetName(prefix + std::to_string(index));
        // This comes last because the hook may destroy the list, after which the cell must not be
        // touched.
        whenFilled(index);
    }

    // A cell size of 0 stretches across the list: 200 less the padding on both sides is 160.
    const std::string column = R"("RectTransform": {"anchor": "BottomLeft", "size": [200, 300]},
                                  "RecycledList": {"cellSize": [0, 100], "spacing": 10, "padding": 20})";
    std::string prefix;
    std::function<void(int)> whenFilled = [](int) {};
};

TEST_F(Lists, OnlyTheCellsInViewExistHoweverFarItScrolls) {
    RecycledList& list = Make(column, 1'000'000);
    EXPECT_EQ(Shown(), "0 1 2 ");
    // Cell 0 starts 20 below the top at 300 and a line takes 110, so cell 1 spans 70 to 170.
    EXPECT_EQ(Edges("UI/List/1"), Box(20, 70, 180, 170));

    list.ScrollToCell(900'001, 0);
    EXPECT_EQ(Edges("UI/List/900001"), Box(20, 180, 180, 280));

    list.ScrollToCellWithinTime(899'999, 1);
    app.Wait(0.5);
    // The way is two lines of 110, and half the time covers one, which puts the cell between at
    // the top.
    EXPECT_NEAR(Edges("UI/List/900000")[3], 280, 5);
    app.Wait(0.6);
    // The target stops 20 below the top, and with a gap of 10 the cell before it still shows 10
    // units.
    EXPECT_EQ(Shown(), "899998 899999 900000 900001 ");

    list.ScrollToCell(2'000'000, 0);
    // An index past the end goes to the last cell, which rests on the bottom padding.
    EXPECT_EQ(Edges("UI/List/999999"), Box(20, 20, 180, 120));
}

TEST_F(Lists, RefreshingKeepsThePlaceAndRefillingStartsAgain) {
    RecycledList& list = Make(column, 50);
    list.ScrollToCell(10, 0);
    prefix = "b";
    list.RefreshCells();
    EXPECT_EQ(Shown(), "b9 b10 b11 b12 ");

    prefix = "c";
    list.ScrollToCell(10, 0);
    // Scrolling to the place where the list already is fills the cells again.
    EXPECT_EQ(Shown(), "c9 c10 c11 c12 ");

    list.SetTotalCount(5);
    list.RefreshCells();
    // Five cells make 580 of content, so the list moves back to 280, where cell 1 has just left
    // the view.
    EXPECT_EQ(Shown(), "c2 c3 c4 ");
    list.RefillCells();
    EXPECT_EQ(Shown(), "c0 c1 c2 ");
    list.ClearCells();
    app.Step();
    EXPECT_EQ(Shown(), "");
}

TEST_F(Lists, GridsFillTheirLanesInReadingOrder) {
    Make(R"("RectTransform": {"anchor": "BottomLeft", "size": [350, 150]}, "RecycledList": {"lanes": 0})", 5);
    // With 0 lanes, as many fit as the width allows: three of 100 in 350, centred from 25. Cell 4
    // is the second in the second row.
    EXPECT_EQ(Edges("UI/List/4"), Box(125, -50, 225, 50));
    app.Find("UI/List").DestroyImmediately();

    Make(R"("RectTransform": {"anchor": "BottomLeft", "size": [150, 200]},
            "RecycledList": {"direction": "Horizontal", "lanes": 2})",
         9);
    // A horizontal list fills each column from top to bottom before the next one, so cell 3 is the
    // lower one in the second column.
    EXPECT_EQ(Edges("UI/List/3"), Box(100, 0, 200, 100));
    app.Drag({140, 50}, {10, 50}, 2);
    app.Wait(3);
    EXPECT_EQ(Shown(), "6 7 8 ");
}

// The limit is a length, or a number of lines of cells with the gaps between them.
TEST_F(Lists, OneWithAFitterHugsItsCellsUpToItsLimit) {
    // Four lines with their gaps and padding make 4 * 100 + 3 * 10 + 2 * 20 = 470.
    const std::pair<std::string, long> limits[] = {
        {column + R"(, "ContentFitter": {"height": true, "maxHeight": 500})", 500},
        {R"("RectTransform": {"anchor": "BottomLeft", "size": [200, 300]}, "ContentFitter": {"height": true},
            "RecycledList": {"cellSize": [0, 100], "spacing": 10, "padding": 20, "maxLines": 4})",
         470},
    };
    for (const auto& [components, top] : limits) {
        RecycledList& list = Make(components, 2);
        EXPECT_EQ(Edges("UI/List"), Box(0, 0, 200, 250));
        list.SetTotalCount(30);
        list.RefreshCells();
        app.Step();
        EXPECT_EQ(Edges("UI/List"), Box(0, 0, 200, top));
        EXPECT_EQ(Shown(), "0 1 2 3 4 ");
        list.Owner().DestroyImmediately();
    }
}

TEST_F(Lists, FillingACellMayShortenOrDestroyTheList) {
    RecycledList& list = Make(column, 50);
    // The refresh comes while the list is still filling cells for index 20. With two cells left it
    // does not reach 20 again, so the hook does not repeat.
    whenFilled = [&list](int index) {
        if (index == 20) {
            list.SetTotalCount(2);
            list.RefreshCells();
        }
    };
    list.ScrollToCell(20, 0);
    EXPECT_EQ(Shown(), "0 1 ");

    // The list is gone after the first cell, while RefillCells is still running, and must not be
    // used after that call.
    whenFilled = [&list](int) { list.Owner().DestroyImmediately(); };
    list.RefillCells();
    app.Step();
    EXPECT_EQ(app.Find("UI").ChildCount(), 0);
}

} // namespace

} // namespace Tests
