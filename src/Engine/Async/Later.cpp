/*
 * Queues steps together with the frame they were added in, and runs them in that order once the
 * frame number has moved on.
 */
#include "Engine/Async/Later.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/Time.h"

#include <deque>

namespace Engine {

namespace {
struct LaterStep {
    std::uint64_t frame;
    std::function<void()> run;
};
using LaterSteps = std::deque<LaterStep>;
} // namespace

void Later(std::function<void()> step) {
    RunState<LaterSteps>().push_back({Time::Frame(), std::move(step)});
}

void RunLaterSteps() {
    auto& steps = RunState<LaterSteps>();
    // A step added in frame 7, even by another step, waits for frame 8, so this loop cannot chase
    // its own additions.
    while (!steps.empty() && steps.front().frame < Time::Frame()) {
        const auto step = std::move(steps.front().run);
        steps.pop_front();
        Guard(step);
    }
}

} // namespace Engine
