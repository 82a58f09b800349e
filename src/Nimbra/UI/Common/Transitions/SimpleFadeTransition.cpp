/*
 * Fades by counting a timer down in OnUpdate and taking the alpha from the fraction left. Animate
 * starts a run and Finish ends it, with currentAction holding the callback in between.
 */
#include "Nimbra/UI/Common/Transitions/SimpleFadeTransition.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<SimpleFadeTransition> SimpleFadeTransitionType;
}

void SimpleFadeTransition::Describe(Schema<SimpleFadeTransition>& schema) {
    schema.Field("fadeDuration", &SimpleFadeTransition::fadeDuration).Field("fadeOut", &SimpleFadeTransition::fadeOut);
}

void SimpleFadeTransition::Animate(Object& target, std::function<void()> callWhenFinished) {
    if (currentAction)
        Finish(AlphaAt(0));
    canvasGroup = target.GetOrAdd<CanvasGroup>();
    canvasGroup->SetAlpha(AlphaAt(1));
    currentAction = std::move(callWhenFinished);
    timer = fadeDuration;
    shouldAnimate = true;
}

void SimpleFadeTransition::OnUpdate() {
    if (!shouldAnimate)
        return;
    if (timer > 0) {
        timer -= Time::Delta();
        // With a fade of 0.5 seconds and 0.1 left, the fraction is 0.2, so the alpha is 0.8 fading
        // in and 0.2 fading out. The clamp catches the last step, which can take the timer below
        // 0.
        canvasGroup->SetAlpha(AlphaAt(std::clamp(timer / fadeDuration, 0.0F, 1.0F)));
    } else {
        Finish(1);
    }
}

void SimpleFadeTransition::Finish(float alpha) {
    shouldAnimate = false;
    canvasGroup->SetAlpha(alpha);
    // The member is emptied before the call, so a callback that starts a new run does not find
    // itself still pending.
    if (const auto action = std::exchange(currentAction, nullptr))
        action();
}

} // namespace Nimbra
