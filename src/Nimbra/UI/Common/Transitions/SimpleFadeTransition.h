#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Nimbra/UI/Common/Transitions/UITransitionBase.h"

namespace Nimbra {

/// Fades a window in or out on game time, and leaves it opaque either way. A new run ends the one under way.
class SimpleFadeTransition : public UITransitionBase {
public:
    static void Describe(Engine::Schema<SimpleFadeTransition>& schema);

    void Animate(Engine::Object& target, std::function<void()> callWhenFinished) override;

private:
    void OnUpdate() override;
    void OnDisable() override { currentAction = nullptr; }

    /// The alpha when that fraction of the fade is still to come.
    float AlphaAt(float remaining) const { return fadeOut ? remaining : 1 - remaining; }
    void Finish(float alpha);

    float fadeDuration = 0.5F;
    bool fadeOut = false;

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    std::function<void()> currentAction;
    float timer = 0; ///< Seconds left.
    bool shouldAnimate = false;
};

} // namespace Nimbra
