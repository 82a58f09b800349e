#pragma once

#include <chrono>

namespace Desktop {

/// Paces the loop by sleeping, and measures its frames.
class FrameClock {
public:
    /// Sleeps until the next frame is due, and gives the seconds that it is to last. A rate below 1 means no cap.
    double WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due; ///< Long past, so that the first frame comes at once.
};

} // namespace Desktop
