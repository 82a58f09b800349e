#pragma once

#include "Engine/Animation/Tween.h"
#include "Nimbra/UI/Common/Transitions/UITransitionBase.h"

namespace Nimbra {

/// What the scale and the slide have in common: a motion on real time with an optional fade. A new motion on the same
/// target kills the one under way, whose callback then never runs.
class TweenScreenTransition : public UITransitionBase {
public:
    static void Describe(Engine::Schema<TweenScreenTransition>& schema);

protected:
    /// Adds the fade to a motion that has just been started. At its end the callback runs, and then the target is left
    /// ready for its next opening: opaque, and as `restore` puts it.
    void Run(Engine::Object& target, const Engine::Tween& motion, std::function<void()> callWhenFinished,
             std::function<void()> restore) const;

    bool isOutAnimation = false;
    float duration = 0.5F;
    Engine::Ease ease = Engine::Ease::Linear;

private:
    bool doFade = false;
    float fadeDurationPercent = 0.5F; ///< A fraction of the duration.
};

} // namespace Nimbra
