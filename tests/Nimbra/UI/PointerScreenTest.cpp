/*
 * Checks that a surface keeps its pointers in the order they were pressed and, when the
 * application loses the focus, releases those still down in that order.
 */
#include "Nimbra/UI/UIManager/PointerScreen.h"

#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;

TEST(PointerScreen, ReleasesEveryPointerWhenTheFocusGoes) {
    TestApp app;
    auto& surface = app.Spawn(R"({"components": {"PointerScreen": {}}})").Require<PointerScreen>();
    std::vector<int> released;
    const auto listening = PointerScreen::GetEvents().OnPointerUpEvent.Connect(
        [&](const PointerEvent& event) { released.push_back(event.pointerId); });
    for (const int id : {2, 1, 0})
        surface.OnPointerDown({id});
    surface.OnPointerUp({1});
    // GetPointer takes a position, not an id: without pointer 1 the list is 2, 0, so position 1
    // holds id 0 and position 2 holds nothing.
    EXPECT_EQ(surface.GetPointer(1).value_or(PointerEvent{}).pointerId, 0);
    EXPECT_FALSE(surface.GetPointer(2));

    Application::Current().SetFocus(false);
    EXPECT_EQ(surface.PointerCount(), 0);
    // A release of a pointer that is no longer held still raises the event, hence the last 2
    // below.
    surface.OnPointerUp({2});
    EXPECT_THAT(released, testing::ElementsAre(1, 2, 0, 2));
}

} // namespace
} // namespace Tests
