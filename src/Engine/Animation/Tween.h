#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

#include <functional>
#include <optional>

namespace Engine {

/// One value on its way, or a sequence of such.
struct TweenState {
    /// Moves on by `seconds`. Gives the time left over when that ends the motion, and less than 0 when it does not.
    float Advance(float seconds);
    void JumpToEnd();

    Handle<Entity> target;
    std::function<Vec3()> read;
    std::function<void(Vec3)> write;
    std::function<Vec3(Vec3 start, float progress)> path;
    std::vector<std::shared_ptr<TweenState>> steps; ///< Of a sequence, those that are left.
    std::function<void()> onComplete;

    Ease ease = Ease::OutQuad;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    bool snaps = false;
    bool realTime = false;

    std::optional<Vec3> start;
    float elapsed = 0;
    bool ended = false;

private:
    float AdvanceSteps(float seconds);
    void Show(float progress);
};

/// Refers to a tween that one of the functions in Tweens.h has started. Set it up in the same breath:
///
///     Tweens::Move(icon, cell, 0.5F).SetDelay(0.3F).OnComplete([this] { Land(); });
///
/// A tween takes its start value after its delay, lands exactly and ends with its target, without completing. Unless
/// told otherwise it eases out-quad on game time.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> started) : state(std::move(started)) {}

    Tween SetEase(Ease ease) const { return Set(&TweenState::ease, ease); }
    Tween SetDelay(float seconds) const { return Set(&TweenState::delay, seconds); }
    /// Plays `count` times in all, each time from the start value. Not for a sequence.
    Tween SetLoops(int count) const { return Set(&TweenState::loops, count); }
    /// Rounds the value to whole units.
    Tween SetSnapping() const { return Set(&TweenState::snaps, true); }
    /// Ignores the time scale.
    Tween UseRealTime() const { return Set(&TweenState::realTime, true); }
    /// The callback may rely on the target being alive, and on nothing else.
    Tween OnComplete(std::function<void()> callback) const { return Set(&TweenState::onComplete, std::move(callback)); }

    bool IsActive() const;
    /// Ends the tween where it is.
    void Kill() const { Set(&TweenState::ended, true); }
    /// Jumps to the end and runs the completion callback.
    void Complete() const;

    std::shared_ptr<TweenState> State() const { return state.lock(); }

private:
    template <class T>
    Tween Set(T TweenState::*member, T value) const {
        if (const auto alive = state.lock())
            (*alive).*member = std::move(value);
        return *this;
    }

    std::weak_ptr<TweenState> state;
};

} // namespace Engine
