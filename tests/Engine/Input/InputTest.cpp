/*
 * Checks how a burst of input events, all posted before the first frame, is dealt out to the
 * frames that follow. Frames writes each frame as text closed by a bar, so one string shows both
 * what was seen and when.
 */
#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;

/// Posts all events at once and tells what each frame then sees.
std::string Frames(const std::vector<InputEvent>& events, int count) {
    TestApp app;
    Input& input = Input::Current();
    for (const InputEvent& event : events)
        input.Post(event);
    std::string seen;
    for (int frame = 0; frame < count; ++frame) {
        app.Step();
        if (input.MouseHeld() || input.MouseReleased())
            seen += fmt::format("{0}{1}",
                                input.MousePressed() ? "down"
                                : input.MouseHeld()  ? "held"
                                                     : "up",
                                input.MousePosition().x);
        // The letter is picked by the phase's numeric value, so the string must keep the order of
        // the enumerators.
        for (const Touch& touch : input.Touches())
            seen += fmt::format("{0}{1}{2:+}", "BMSEC"[static_cast<int>(touch.phase)], touch.id, touch.delta.x);
        seen += "|";
    }
    return seen;
}

// The moves to 2 and 3 merge into one held frame; the move to 9 comes after the release and shows
// nothing.
TEST(Input, AWholeDragThatArrivesAtOnceIsSpreadOverFrames) {
    EXPECT_EQ(Frames({MouseButton{{1, 0}, true}, MouseMoved{{2, 0}}, MouseMoved{{3, 0}}, MouseButton{{3, 0}, false},
                      MouseMoved{{9, 0}}},
                     4),
              "down1|held3|up3||");
}

TEST(Input, FingersAreNumberedFromZeroAndQuickTapsStayApart) {
    using enum TouchPhase;
    // Finger 71 takes number 0 again only in the frame after 70 ended. The moves from 9 to 10 to
    // 12 add up to +3.
    EXPECT_EQ(
        Frames({FingerChanged{70, Began, {1, 0}}, FingerChanged{70, Ended, {1, 0}}, FingerChanged{71, Began, {5, 0}},
                FingerChanged{72, Began, {9, 0}}, FingerChanged{72, Moved, {10, 0}}, FingerChanged{72, Moved, {12, 0}}},
               4),
        "B0+0|E0+0|B0+0B1+0|S0+0M1+3|");
}

} // namespace
} // namespace Tests
