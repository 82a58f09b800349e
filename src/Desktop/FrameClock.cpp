#include "Desktop/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Desktop {

namespace {
/// After a stall or a suspended machine, the game goes on from where it was rather than leaping ahead.
constexpr double LongestFrame = 0.25;
} // namespace

double FrameClock::WaitForFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps oversleeping from adding up.
        due = std::max(due + Clock::duration{std::chrono::seconds{1}} / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    return std::min(std::chrono::duration<double>{now - std::exchange(lastFrame, now)}.count(), LongestFrame);
}

} // namespace Desktop
