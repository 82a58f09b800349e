/*
 * Plays a window's opening or closing as a change of scale. Animate kills the tweens on the
 * target, builds one motion for the chosen direction and hands it to Run, with a restore step that
 * sets the scale back to 1.
 */
#include "Nimbra/UI/Common/Transitions/ScaleScreenTransition.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<ScaleScreenTransition> ScaleScreenTransitionType;
}

void ScaleScreenTransition::Describe(Schema<ScaleScreenTransition>& schema) {
    schema.Base<TweenScreenTransition>().Field("xYSplit", &ScaleScreenTransition::xYSplit);
}

void ScaleScreenTransition::Animate(Object& target, std::function<void()> callWhenFinished) {
    Tweens::Kill(target);
    const Tween motion = isOutAnimation ? Tweens::Scale(target, Vec3{0}, duration).SetEase(ease) : Unfold(target);
    Run(target, motion, std::move(callWhenFinished), [&target] { target.SetLocalScale(Vec3{1}); });
}

Tween ScaleScreenTransition::Unfold(Object& target) const {
    // The sliver of height keeps the widening visible, which at a height of 0 would show nothing
    // until the growing began.
    target.SetLocalScale({0, 0.02F, 0});
    const Tween widen = Tweens::ScaleX(target, 1, duration * xYSplit).SetEase(ease);
    const Tween grow = Tweens::ScaleY(target, 1, std::max(duration - xYSplit, 0.0F)).SetEase(ease);
    return Tweens::Sequence(target, {widen, grow});
}

} // namespace Nimbra
