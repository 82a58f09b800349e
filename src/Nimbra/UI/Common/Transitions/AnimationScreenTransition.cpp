/*
 * Plays a transition by firing an animator trigger, and reports its end after a set time rather
 * than by watching the animator. The callback waits in previousCallbackWhenFinished until the time
 * is up, another transition starts or the component is disabled. The first two run it; the last
 * drops it.
 */
#include "Nimbra/UI/Common/Transitions/AnimationScreenTransition.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Audio/SoundManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<AnimationScreenTransition> AnimationScreenTransitionType;
}

void AnimationScreenTransition::Describe(Schema<AnimationScreenTransition>& schema) {
    schema.Field("trigger", &AnimationScreenTransition::trigger)
        .Field("useClipForDuration", &AnimationScreenTransition::useClipForDuration)
        .Field("clip", &AnimationScreenTransition::clip)
        .Field("duration", &AnimationScreenTransition::duration)
        .Handler("PlaySoundEffect", &AnimationScreenTransition::PlaySoundEffect);
}

void AnimationScreenTransition::Animate(Object& /*target*/, std::function<void()> callWhenFinished) {
    // A transition still under way is cut short and its callback run now, before the new one takes
    // its place, so whoever waits for it is not left waiting.
    FinishPrevious();
    StartRoutine(PlayAnimation(std::move(callWhenFinished)));
}

void AnimationScreenTransition::PlaySoundEffect(const std::string& sfxName) {
    SoundManager::Instance()->PlaySoundOneShot(sfxName);
}

void AnimationScreenTransition::OnCreate() {
    animator = Owner().Get<Engine::Animator>();
    if (!animator)
        Log::Error("[AnimationScreenTransition] No Animator component in {0}", Owner().Name());
    else if (useClipForDuration)
        duration = animator->LengthOf(clip);
}

void AnimationScreenTransition::OnDisable() {
    previousCallbackWhenFinished = nullptr;
    StopAllRoutines();
}

Routine AnimationScreenTransition::PlayAnimation(std::function<void()> callWhenFinished) {
    previousCallbackWhenFinished = std::move(callWhenFinished);
    animator->SetTrigger(trigger);
    co_await Seconds{duration};
    FinishPrevious();
}

void AnimationScreenTransition::FinishPrevious() {
    StopAllRoutines();
    // The member is emptied before the call, so a callback that starts the next transition is not
    // found there and run a second time.
    if (const auto callback = std::exchange(previousCallbackWhenFinished, nullptr))
        callback();
}

} // namespace Nimbra
