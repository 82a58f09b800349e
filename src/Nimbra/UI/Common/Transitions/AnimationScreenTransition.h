#pragma once

#include "Engine/Animation/Animator.h"
#include "Nimbra/UI/Common/Transitions/UITransitionBase.h"

namespace Nimbra {

/// Sets a trigger of the animator on its object and waits, on game time. A new run ends the one under way.
class AnimationScreenTransition : public UITransitionBase {
public:
    static void Describe(Engine::Schema<AnimationScreenTransition>& schema);

    Engine::Handle<Engine::Animator> Animator() const { return animator; }

    void Animate(Engine::Object& target, std::function<void()> callWhenFinished) override;
    /// For the animation's events.
    void PlaySoundEffect(const std::string& sfxName);

private:
    void OnCreate() override;
    void OnDisable() override;

    Engine::Routine PlayAnimation(std::function<void()> callWhenFinished);
    void FinishPrevious();

    std::string trigger = "open";
    bool useClipForDuration = false;
    std::string clip; ///< The state of the animation whose length is taken.
    float duration = 1;

    std::function<void()> previousCallbackWhenFinished;
    Engine::Handle<Engine::Animator> animator;
};

} // namespace Nimbra
