/*
 * Checks how pooled objects are handed out, given back and destroyed, first on the pool itself and
 * then through a scrolling list that takes its cells from one. The client records the indexes it
 * is asked to fill and counts the resets. The fixture's list starts inactive, so each test decides
 * when it wakes.
 */
#include "Engine/Data/Json.h"
#include "Engine/UI/Canvas.h"
#include "Nimbra/Tools/Integrations/LoopScroll/CustomLoopScroll.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace testing;

Asset<Template> Cell(std::string_view json = "{}") {
    return std::make_shared<Template>(Json::Parse(json, "test"), "Cell");
}

TEST(Pooler, ReusesTheCopyFreedLastAndNeverADestroyedOne) {
    TestApp app;
    Object& parent = app.Spawn(R"({"position": [10, 0], "scale": 2, "rotation": 90})");
    Pooler pool{Object::Create("Pool"), Cell()};
    const Handle<Object> kept = pool.Add();
    const Handle<Object> last = pool.Add();
    // The newest of the three copies is destroyed while it rests in the pool, so Get has to pass
    // over it and return last.
    pool.Add().DestroyImmediately();

    bool isNew = true;
    EXPECT_EQ(&pool.Get({1, 2, 0}, &parent, false, isNew), last.Get());
    EXPECT_FALSE(isNew);
    EXPECT_TRUE(last->IsActiveInHierarchy());
    EXPECT_EQ(last->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(last->LocalScale(), Vec3{1});
    EXPECT_EQ(last->LocalAngle(), 0);

    // last is in use by now, so Dispose destroys only kept. The next Get finds nothing to reuse
    // and has to make a copy.
    pool.Dispose();
    app.Step();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(last);
    // With true the position counts in the world: x is 3 in spite of the parent's place, scale and
    // turn.
    EXPECT_NEAR(pool.Get({3, 4, 0}, &parent, true, isNew).Position().x, 3, 1e-4);
    EXPECT_TRUE(isNew);
}

TEST(PoolObjectTracker, ReportsADestructionExceptWhenTheGameQuits) {
    TestApp app;
    const auto tracked = Cell(R"({"components": {"PoolObjectTracker": {}}})");
    tracked->Instantiate();
    tracked->Instantiate().DestroyImmediately();
    app.Restart();
    EXPECT_THAT(app.TakeProblems(), ElementsAre(EndsWith("ERROR: Pool object should not be destroyed, name =>Cell")));
}

struct Client final : Component, ICustomLoopScrollHandler {
    void ResetData(ICustomLoopScrollItem* /*item*/) override { ++resets; }
    void ProvideData(ICustomLoopScrollItem* /*item*/, int index) override { provided.push_back(index); }

    int resets = 0;
    std::vector<int> provided;
};

struct LoopScroll : Test {
    LoopScroll() { scroll.Setup(Cell(), client); }

    // The members are built in this order, since list is found in canvas and scroll in list. The
    // constructor's body runs after them all.
    TestApp app;
    Client& client = Object::Create("Client").Add<Client>();
    Object& canvas = app.Spawn(R"({"layer": "UI", "components": {"Canvas": {}}, "children": [
        {"name": "Pool"},
        {"name": "List", "active": false, "children": [{"name": "Sample"}], "components": {
            "RectTransform": {"size": [100, 250]},
            "RecycledList": {"cellSize": 100},
            "CustomLoopScroll": {"poolRoot": "../Pool", "scrollRect": ".", "clearContentOnAwake": true}}}]})");
    Object& list = *canvas.Find("List");
    CustomLoopScroll& scroll = list.Require<CustomLoopScroll>();
};

TEST_F(LoopScroll, ShowsTheLastCountThatItWasGivenWhileInactive) {
    scroll.Refresh(50, true);
    // The later count replaces the one not shown yet, so waking the list fills cells 0 and 1 and
    // none of the 50.
    scroll.Refresh(2, false);
    EXPECT_THAT(client.provided, IsEmpty());
    list.SetActive(true);
    app.Step();
    EXPECT_THAT(client.provided, ElementsAre(0, 1));
    EXPECT_EQ(list.ChildCount(), 2);
    EXPECT_EQ(list.Find("Sample"), nullptr);
}

TEST_F(LoopScroll, ScrollsToItsLastCellAndOutlivesItsClient) {
    list.SetActive(true);
    scroll.Refresh(100, true);
    scroll.ScrollToLast();
    app.Step();
    EXPECT_THAT(client.provided, Contains(99));

    client.Owner().Destroy();
    app.Step();
    scroll.Refresh(2, true);
    EXPECT_EQ(list.ChildCount(), 2);
}

TEST_F(LoopScroll, RecyclesItsCellsAndResetsThemAllWhenDestroyed) {
    list.SetActive(true);
    scroll.Refresh(100, true);
    scroll.ScrollToCellByTime(60, 1);
    app.Wait(1.2);
    EXPECT_THAT(client.provided, Contains(60));
    // A view of 250 touches at most four cells of 100 at once. The limit of 6 leaves room for
    // spares, but not for a new copy per cell scrolled past.
    EXPECT_LE(list.ChildCount() + canvas.Find("Pool")->ChildCount(), 6);

    scroll.ReturnObject(canvas);
    EXPECT_THAT(app.TakeProblems(), ElementsAre(EndsWith("item not found in CustomLoopScroll ReturnObject")));

    list.Destroy();
    app.Step();
    // Each time a cell was filled must be matched by one reset, including the cells still showing
    // when the list goes.
    EXPECT_EQ(client.resets, std::ssize(client.provided));
    EXPECT_EQ(canvas.Find("Pool")->ChildCount(), 0);
}

} // namespace

} // namespace Tests
