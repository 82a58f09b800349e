/*
 * Holds the settings and the ending that tweened transitions share. A derived class starts its
 * motion and passes it to Run, which may start a fade beside it and attaches the completion
 * handler that calls back and then restores the target.
 */
#include "Nimbra/UI/Common/Transitions/TweenScreenTransition.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Data/Schema.h"
#include "Engine/UI/CanvasGroup.h"

namespace Nimbra {

using namespace Engine;

void TweenScreenTransition::Describe(Schema<TweenScreenTransition>& schema) {
    schema.Field("isOutAnimation", &TweenScreenTransition::isOutAnimation)
        .Field("duration", &TweenScreenTransition::duration)
        .Field("doFade", &TweenScreenTransition::doFade)
        .Field("fadeDurationPercent", &TweenScreenTransition::fadeDurationPercent)
        .Field("ease", &TweenScreenTransition::ease);
}

void TweenScreenTransition::Run(Object& target, const Tween& motion, std::function<void()> callWhenFinished,
                                std::function<void()> restore) const {
    Handle<CanvasGroup> group;
    Tween fade;
    if (doFade) {
        group = target.GetOrAdd<CanvasGroup>();
        // With the default values the fade takes 0.5 * 0.5 = 0.25 seconds, half of the motion.
        fade = Tweens::Fade(*group, isOutAnimation ? 0 : 1, duration * fadeDurationPercent);
    }
    motion.UseRealTime().OnComplete(
        [group, fade, finished = std::move(callWhenFinished), restore = std::move(restore)] {
            // The callback comes first and finds the target still in its end pose, for instance
            // shrunk or off screen. Restoring earlier would put a closing window back in place
            // before its owner has heard that it closed.
            if (finished)
                finished();
            restore();
            fade.Kill(); // It runs on game time, so after a pause it would go on and leave the window invisible.
            if (group)
                group->SetAlpha(1);
        });
}

} // namespace Nimbra
