#pragma once

#include "Engine/Animation/Fadable.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Object.h"

/// Starts and stops tweens. Durations are seconds. The target of a tween of a placement is the object; that of a fade
/// is the component.
namespace Engine::Tweens {

/// Any value: `read` gives the start, and `write` gets each value on the way to `end`.
Tween To(Entity& target, std::function<Vec3()> read, std::function<void(Vec3)> write, Vec3 end, float duration);

Tween Move(Object& object, Vec3 worldPosition, float duration);
Tween MoveY(Object& object, float worldY, float duration);
Tween MoveLocalX(Object& object, float x, float duration);
Tween MoveLocalY(Object& object, float y, float duration);
Tween Scale(Object& object, Vec3 scale, float duration);
Tween ScaleX(Object& object, float scale, float duration);
Tween ScaleY(Object& object, float scale, float duration);
/// Adds `degrees` to the local rotation, so whole turns are turned.
Tween RotateBy(Object& object, Vec3 degrees, float duration);

Tween Fade(Entity& target, Fadable& fadable, float alpha, float duration);

template <std::derived_from<Fadable> T>
Tween Fade(T& component, float alpha, float duration) {
    return Fade(component, component, alpha, duration);
}

/// Swings the scale out by `punch` and back to rest, `vibrato` times a second. `elasticity`, from 0 to 1, is how far it
/// swings the other way.
Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato, float elasticity);

/// A shake that fades out and ends at rest.
struct Shake {
    Vec3 strength{1};
    int vibrato = 10;      ///< Jolts a second.
    float randomness = 90; ///< Degrees by which a jolt may miss the direction opposite to the last.
};
Tween ShakePosition(Object& object, const Shake& shake, float duration);
Tween ShakeRotation(Object& object, const Shake& shake, float duration);
Tween ShakeScale(Object& object, const Shake& shake, float duration);

/// Plays tweens that have just been started one after another instead. Clock and completion are the sequence's.
Tween Sequence(Entity& target, std::initializer_list<Tween> steps);

/// Ends all of the target's tweens where they are.
void Kill(const Entity& target);
/// Lets all of the target's tweens jump to their ends and complete.
void Complete(const Entity& target);

/// For the application alone.
void Update();

} // namespace Engine::Tweens
