/*
 * Each starter makes a state that knows how to read, write and steer one value, and puts it on a
 * shared list that owns it; the caller gets a weak handle. Paths lead to an end, turn by an
 * amount, or pass through a row of offsets and return to rest, as punches and shakes do. `Update`
 * advances the list, completes what has arrived and sweeps out what has ended. A sequence takes
 * its steps off that list and moves them itself.
 */
#include "Engine/Animation/Tweens.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Engine::Tweens {

namespace {

using Running = std::vector<std::shared_ptr<TweenState>>;
using Path = std::function<Vec3(Vec3 start, float progress)>;

/// One of an object's three-number properties.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Property WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property LocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};
constexpr Property LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

std::shared_ptr<TweenState> Add(Entity& target) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    return RunState<Running>().emplace_back(std::move(state));
}

Tween Start(Entity& target, std::function<Vec3()> read, std::function<void(Vec3)> write, Path path, float duration) {
    const auto state = Add(target);
    state->read = std::move(read);
    state->write = std::move(write);
    state->path = std::move(path);
    // A negative duration counts as 0, which ends on the first update after the delay, even with
    // endless loops.
    state->duration = std::max(duration, 0.0F);
    return Tween{state};
}

Tween Start(Object& object, Property property, Path path, float duration) {
    // Both functions hold the object by reference. They rely on the state checking its target,
    // which is this same object, before it calls them.
    return Start(
        object, [&object, property] { return (object.*property.get)(); },
        [&object, property](Vec3 value) { (object.*property.set)(value); }, std::move(path), duration);
}

Path Towards(Vec3 end) {
    // The end itself is given at 1, because adding the difference to the start may be off by a
    // rounding error.
    return [end](Vec3 start, float progress) { return progress == 1 ? end : start + (end - start) * progress; };
}

/// Leaves the other two axes to whoever else moves them.
Tween AlongAxis(Object& object, Property property, int axis, float end, float duration) {
    // `value` runs towards `end` on all three axes, so only the wanted one is taken from it. The
    // other two are read anew at each write.
    const auto write = [&object, property, axis](Vec3 value) {
        Vec3 current = (object.*property.get)();
        current[axis] = value[axis];
        (object.*property.set)(current);
    };
    return To(
        object, [&object, property] { return (object.*property.get)(); }, write, Vec3{end}, duration);
}

/// From rest through each offset and back to rest, at an even pace.
Path Through(std::vector<Vec3> offsets) {
    offsets.insert(offsets.begin(), Vec3{0});
    offsets.emplace_back(0);
    return [offsets = std::move(offsets)](Vec3 start, float progress) {
        const float place = std::clamp(progress, 0.0F, 1.0F) * static_cast<float>(offsets.size() - 1);
        // Two offsets a and b make the row 0, a, b, 0 with three legs; at progress 0.5 the place
        // is 1.5, halfway from a to b. At progress 1 the place is 3, and the cap keeps to the last
        // leg instead of reading past the row.
        const auto leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        return start + glm::mix(offsets[leg], offsets[leg + 1], place - static_cast<float>(leg));
    };
}

/// The strength of each swing, fading from 1.
std::vector<float> Swings(int perSecond, float duration) {
    constexpr float Most = 1000;
    // At least 2 swings and at most 1000, however odd the input. Ten a second for 0.5 s make five,
    // of strength 1, 0.8, 0.6, 0.4 and 0.2.
    std::vector<float> swings(
        static_cast<std::size_t>(std::clamp(static_cast<float>(perSecond) * duration, 2.0F, Most)));
    for (std::size_t i = 0; i < swings.size(); ++i)
        swings[i] = 1 - static_cast<float>(i) / static_cast<float>(swings.size());
    return swings;
}

Tween StartShake(Object& object, Property property, const Shake& shake, float duration) {
    std::vector<Vec3> offsets;
    float direction = Random::Range(0.0F, 360.0F);
    for (const float swing : Swings(shake.vibrato, duration)) {
        // About half a turn from the last jolt, so that the object swings across its rest. All
        // chance is spent here at the start, and a looping shake repeats the same jolts.
        direction += 180 + Random::Range(-shake.randomness, shake.randomness);
        const float angle = glm::radians(direction);
        // The angle covers only x and y, so z simply changes sides with each jolt.
        const float side = offsets.size() % 2 == 0 ? 1 : -1;
        offsets.push_back(shake.strength * swing * Vec3{std::cos(angle), std::sin(angle), side});
    }
    return Start(object, property, Through(std::move(offsets)), duration);
}

// Gives a list of its own, because completing a tween may run a callback that starts others and
// makes the shared list grow. A step of a sequence is reached only through the sequence's own
// target.
std::vector<Tween> TweensOf(const Entity& target) {
    std::vector<Tween> tweens;
    for (const auto& state : RunState<Running>()) {
        if (state->target.GetEntityId() == target.GetEntityId())
            tweens.emplace_back(state);
    }
    return tweens;
}

const Object& PlaceOf(const Entity& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    // What is not a component must be an object; the cast throws `std::bad_cast` for anything
    // else.
    return component ? component->Owner() : dynamic_cast<const Object&>(target);
}

} // namespace

Tween To(Entity& target, std::function<Vec3()> read, std::function<void(Vec3)> write, Vec3 end, float duration) {
    return Start(target, std::move(read), std::move(write), Towards(end), duration);
}

Tween Move(Object& object, Vec3 worldPosition, float duration) {
    return Start(object, WorldPosition, Towards(worldPosition), duration);
}

Tween MoveY(Object& object, float worldY, float duration) {
    return AlongAxis(object, WorldPosition, 1, worldY, duration);
}

Tween MoveLocalX(Object& object, float x, float duration) {
    return AlongAxis(object, LocalPosition, 0, x, duration);
}

Tween MoveLocalY(Object& object, float y, float duration) {
    return AlongAxis(object, LocalPosition, 1, y, duration);
}

Tween Scale(Object& object, Vec3 scale, float duration) {
    return Start(object, LocalScale, Towards(scale), duration);
}

Tween ScaleX(Object& object, float scale, float duration) {
    return AlongAxis(object, LocalScale, 0, scale, duration);
}

Tween ScaleY(Object& object, float scale, float duration) {
    return AlongAxis(object, LocalScale, 1, scale, duration);
}

Tween RotateBy(Object& object, Vec3 degrees, float duration) {
    return Start(
        object, LocalRotation, [degrees](Vec3 start, float progress) { return start + degrees * progress; }, duration);
}

Tween Fade(Entity& target, Fadable& fadable, float alpha, float duration) {
    // `fadable` is held by reference and has no handle, so `target` must be the component it
    // belongs to: that one tells whether it still lives.
    return To(
        target, [&fadable] { return Vec3{fadable.Alpha()}; }, [&fadable](Vec3 value) { fadable.SetAlpha(value.x); },
        Vec3{alpha}, duration);
}

Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    // Even swings go out in full and odd ones go back, scaled by the elasticity. A punch of 1 with
    // elasticity 0.5 and five swings gives 1, -0.4, 0.6, -0.2 and 0.2. With elasticity 0 the scale
    // returns to rest in between.
    for (const float swing : Swings(vibrato, duration))
        offsets.push_back(punch * swing * (offsets.size() % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0F, 1.0F)));
    return Start(object, LocalScale, Through(std::move(offsets)), duration);
}

Tween ShakePosition(Object& object, const Shake& shake, float duration) {
    return StartShake(object, LocalPosition, shake, duration);
}

Tween ShakeRotation(Object& object, const Shake& shake, float duration) {
    return StartShake(object, LocalRotation, shake, duration);
}

Tween ShakeScale(Object& object, const Shake& shake, float duration) {
    return StartShake(object, LocalScale, shake, duration);
}

Tween Sequence(Entity& target, std::initializer_list<Tween> steps) {
    const auto sequence = Add(target);
    for (const Tween& step : steps) {
        // Asked before the kill, which makes the tween inactive. A tween named twice is therefore
        // taken only once. The sequence shares ownership, so its steps outlive the sweep of the
        // list.
        if (step.IsActive())
            sequence->steps.push_back(step.State());
        step.Kill(); // Only as a tween of its own: from here on the sequence moves it.
    }
    return Tween{sequence};
}

void Kill(const Entity& target) {
    for (const Tween& tween : TweensOf(target))
        tween.Kill();
}

void Complete(const Entity& target) {
    for (const Tween& tween : TweensOf(target))
        Guard(PlaceOf(target), [&] { tween.Complete(); });
}

void Update() {
    auto& running = RunState<Running>();
    // The count is taken beforehand, so tweens started by callbacks wait for the next update. The
    // list may grow meanwhile, hence the index; `state` refers to the tween itself, which stays
    // where it is.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& state = *running[i];
        const Entity* target = state.target.Get();
        if (state.ended || !target)
            continue;
        try {
            if (state.Advance(state.realTime ? Time::RealDelta() : Time::Delta()) >= 0)
                Tween{running[i]}.Complete();
        } catch (const std::exception& error) {
            // A tween that throws is ended, or it would fail again in every frame.
            state.ended = true;
            Log::Write(Log::Level::Exception, PlaceOf(*target).Path() + ": " + error.what());
        }
    }
    // Swept only after the walk, as erasing within it would shift the indices. Tweens whose target
    // is gone leave here without completing.
    std::erase_if(running, [](const auto& state) { return state->ended || !state->target; });
}

} // namespace Engine::Tweens
