/*
 * Checks small helpers for time, text, the scene tree and rectangles, mostly at their limits:
 * rounding, overflow, empty values and objects about to be destroyed. Where a helper needs a clock
 * or a scene, the test builds its own TestApp and steps it by hand.
 */
#include "Engine/UI/RectTransform.h"
#include "Nimbra/Tools/Common/Extension/SceneNodeExtensions.h"
#include "Nimbra/Tools/Common/Extension/ZorvExtension.h"
#include "Nimbra/Tools/Common/Helper/TimeHelper.h"
#include "Nimbra/Tools/Common/Miscellaneous/Epoch.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

#include <climits>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace SceneNodeExtensions;
using namespace testing;

TEST(TimeHelper, ShowsTheTwoLargestUnitsWithinADay) {
    // Seconds are dropped once there are hours: 3725 is 1h 2m 5s and shows 1h2m. 59.9996 rounds up
    // to a full minute. Whole days are dropped, so 90000 - 86400 = 3600 shows 1h0m.
    const std::map<float, std::string> cases{{0, "0m0s"},    {59, "0m59s"},     {59.9996F, "1m0s"}, {3600, "1h0m"},
                                             {3725, "1h2m"}, {86399, "23h59m"}, {86400, "0m0s"},    {90000, "1h0m"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeHelper::FormatTime(seconds), text) << seconds;
}

TEST(Epoch, CountsUtcSecondsAndNeverOverflows) {
    using namespace std::chrono;
    TestApp app;
    app.clock->offset = 9h;
    // One day after the epoch gives 86400. The 999 milliseconds are cut off and the local offset
    // has no effect.
    app.clock->utc = local_days{1970y / 1 / 2} + 999ms;
    EXPECT_EQ(Epoch::Current(), 86400);
    EXPECT_EQ(Epoch::SecondsElapsed(86410), 10);
    // The true difference does not fit an int, so the result stops at the largest one. A date in
    // 2040 does the same below.
    EXPECT_EQ(Epoch::SecondsElapsed(INT_MIN, INT_MAX), INT_MAX);
    app.clock->utc = local_days{2040y / 1 / 1};
    EXPECT_EQ(Epoch::Current(), INT_MAX);
}

TEST(ZorvExtension, GivesTheTextOfWhatHasOne) {
    using ZorvExtension::Decimal;
    // A decimal is a whole number and its count of decimal places, so 1250 with 2 gives 12.50,
    // zero included. Values without a text give an empty string and keep their place.
    const std::array<std::any, 6> objects{7, "seven", Decimal{1250, 2}, Decimal{-5, 3}, std::any{}, Vec2{0}};
    EXPECT_THAT(ZorvExtension::ConvertObjectsToStrings(objects), ElementsAre("7", "seven", "12.50", "-0.005", "", ""));
}

TEST(SceneNodeExtensions, FindsMovesAndRemovesChildren) {
    TestApp app;
    Object& tree = app.Spawn(R"({"tag": "T", "children": [
        {"name": "A", "tag": "T", "children": [{"name": "B", "tag": "T", "active": false}]}, {"name": "C"}]})");
    const Handle<Object> a = tree.Find("A");
    // The search goes below the direct children and includes inactive ones, but leaves out the
    // root, which has the tag too.
    EXPECT_THAT(GetChildObjectWithTag(tree, "T"), ElementsAre(a.Get(), a->Find("B")));

    // Moving children into one of themselves, or into their own parent, leaves the tree as it was.
    MoveAllChildren(tree, *a);
    MoveAllChildren(tree, tree);
    EXPECT_EQ(tree.ChildCount(), 2);

    Object& other = Object::Create("Other");
    MoveAllChildren(tree, other);
    EXPECT_EQ(&other.Child(0), a.Get());
    RemoveAllChildren(other);
    // The children are gone from the count at once, though they are destroyed only in the next
    // step.
    EXPECT_EQ(other.ChildCount(), 0);
    app.Step();
    EXPECT_FALSE(a);

    Object& closed = app.Spawn(R"({"active": false, "children": [{"name": "D"}]})");
    const Handle<Object> d = closed.Find("D");
    RemoveAllChildren(closed);
    // D is active itself and hidden only by its parent. Removing it must not let it wake before it
    // is destroyed.
    EXPECT_FALSE(d->IsActiveInHierarchy());
    app.Step();
    EXPECT_FALSE(d);
}

TEST(SceneNodeExtensions, ARectangleIsVisibleWhenACornerLiesInThePaddedBand) {
    TestApp app;
    // The corners lie at -10 and 10. The first padding widens the lower end, so 12 - 2 = 10 just
    // takes in a corner, while padding the upper end does not help. A band from -5 to 5 lies
    // inside the rectangle and meets no corner.
    const auto& rect = app.Spawn(R"({"components": {"RectTransform": {"size": 20}}})").Require<RectTransform>();
    EXPECT_TRUE(IsRectVisible(rect, 10, 30, 0, 0));
    EXPECT_FALSE(IsRectVisible(rect, 12, 30, 0, 5));
    EXPECT_TRUE(IsRectVisible(rect, 12, 30, 2, 0));
    EXPECT_FALSE(IsRectVisible(rect, -5, 5, 0, 0));
}

TEST(DebugOnly, ItsObjectExistsOnlyForTesters) {
    for (const bool debug : {false, true}) {
        TestApp app{{.debug = debug}};
        // Without debug the whole object that carries the component is removed, not just the
        // component.
        EXPECT_EQ(app.Spawn(R"({"children": [{"components": {"DebugOnly": {}}}]})").ChildCount(), debug ? 1 : 0);
    }
}

} // namespace

} // namespace Tests
