/*
 * Times two waits on the real clock: the first must return at once, the second about a frame
 * later.
 */
#include "Desktop/FrameClock.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

TEST(FrameClock, TheFirstFrameComesAtOnceAndTheNextWhenItIsDue) {
    Desktop::FrameClock clock;
    const auto start = steady_clock::now();
    clock.WaitForFrame(4);
    const auto first = steady_clock::now();
    clock.WaitForFrame(4);

    EXPECT_LT(first - start, milliseconds{200}) << "the window would stay blank for a frame";
    // Four frames a second are 250 ms apart; 240 leaves some slack.
    EXPECT_GE(steady_clock::now() - first, milliseconds{240});
}

} // namespace
} // namespace Tests
