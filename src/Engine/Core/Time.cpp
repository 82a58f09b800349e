/*
 * Keeps the run's clocks in one shared state that Advance steps once per frame. The other
 * functions read that state, except SetScale, which stores the factor the next Advance applies.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/RunState.h"

#include <algorithm>

namespace Engine::Time {

namespace {
struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};
} // namespace

double Now() {
    return RunState<Clock>().now;
}

float Delta() {
    return RunState<Clock>().delta;
}

double RealNow() {
    return RunState<Clock>().realNow;
}

float RealDelta() {
    return RunState<Clock>().realDelta;
}

float Scale() {
    return RunState<Clock>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    RunState<Clock>().scale = std::max(scale, 0.0F);
}

std::uint64_t Frame() {
    return RunState<Clock>().frame;
}

void Advance(double realSeconds) {
    Clock& clock = RunState<Clock>();
    ++clock.frame;
    clock.realNow += realSeconds;
    // Sums in double, so small steps are not lost as the total grows.
    clock.now += realSeconds * clock.scale;
    clock.realDelta = static_cast<float>(realSeconds);
    clock.delta = clock.realDelta * clock.scale;
}

} // namespace Engine::Time
