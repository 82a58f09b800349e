/*
 * Moves a tween on by a slice of time: the delay takes its share, and the path or the first
 * remaining step gets the rest. Time left over is returned, so the next step of a sequence starts
 * without a gap. `Tween` reaches the state through a weak pointer and does nothing once that is
 * gone.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Core/Time.h"

#include <glm/common.hpp>

#include <cmath>
#include <utility>

namespace Engine {

namespace {
constexpr float NotDone = -1;
}

float TweenState::Advance(float seconds) {
    // Giving all the time back lets a sequence pass over a step whose target is gone.
    if (!target)
        return seconds;
    const float waited = std::min(std::max(delay, 0.0F), seconds);
    delay -= waited;
    seconds -= waited;
    if (delay > Time::Tolerance)
        return NotDone;
    if (!path)
        return AdvanceSteps(seconds);

    elapsed += seconds;
    if (loops < 0 && duration > 0) {
        elapsed = std::fmod(elapsed, duration);
    } else if (const float total = duration * static_cast<float>(loops); elapsed + Time::Tolerance >= total) {
        Show(1);
        // Two loops of 0.5 s that have reached 1.2 s hand back 0.2.
        return std::max(elapsed - total, 0.0F);
    }
    Show(Eased(ease, std::fmod(elapsed, duration) / duration));
    return NotDone;
}

float TweenState::AdvanceSteps(float seconds) {
    while (!steps.empty()) {
        seconds = steps.front()->Advance(seconds);
        if (seconds < 0)
            return NotDone;
        steps.erase(steps.begin());
    }
    return seconds;
}

void TweenState::JumpToEnd() {
    if (path && target)
        Show(1);
    for (const auto& step : std::exchange(steps, {}))
        step->JumpToEnd();
}

void TweenState::Show(float progress) {
    if (!start)
        start = read();
    const Vec3 value = path(*start, progress);
    write(snaps ? glm::round(value) : value);
}

bool Tween::IsActive() const {
    const auto alive = state.lock();
    return alive && !alive->ended && alive->target;
}

void Tween::Complete() const {
    if (!IsActive())
        return;
    const auto alive = state.lock();
    // Set first, so that a callback that completes this tween again finds it inactive.
    alive->ended = true;
    alive->JumpToEnd();
    if (alive->onComplete)
        alive->onComplete();
}

} // namespace Engine
