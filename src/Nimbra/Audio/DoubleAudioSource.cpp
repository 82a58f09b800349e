/*
 * Changes music by swapping the roles of two audio sources: the one that was playing fades out
 * while the other starts the new clip from silence. CrossFade starts Fade, which waits for any
 * delay, swaps the sources and runs one FadeSource routine on each. The routines share the volume
 * field with SetVolume, so a change of volume bends a running fade instead of being overwritten by
 * an old target.
 */
#include "Nimbra/Audio/DoubleAudioSource.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Scene.h"

#include <cmath>

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<DoubleAudioSource> DoubleAudioSourceType;

constexpr float Inaudible = 0.01F; ///< A difference in volume that nobody hears.

void Silence(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

} // namespace

void DoubleAudioSource::SetVolume(float value) {
    volume = value;
    UpdateVolume();
}

bool DoubleAudioSource::IsPlaying() const {
    // The handles are empty until OnCreate has run, and the answer is then false.
    return current && other && (current->IsPlaying() || other->IsPlaying());
}

void DoubleAudioSource::CrossFade(Asset<AudioClip> clipToPlay, float fadingTime, bool persist, float delay) {
    // Counts at once, so during a delay it already decides whether the old music survives a scene
    // change.
    toPersist = persist;
    StartRoutine(Fade(std::move(clipToPlay), fadingTime, delay));
}

void DoubleAudioSource::Stop() {
    Silence(*current);
    Silence(*other);
}

void DoubleAudioSource::Pause() {
    current->Pause();
    other->Pause();
}

void DoubleAudioSource::UnPause() {
    current->UnPause();
    other->UnPause();
}

void DoubleAudioSource::OnCreate() {
    WhileAlive(Scene::Current().activeSceneChanged.Connect([this] { OnSceneChanged(); }));
    InitAudioSources();
}

void DoubleAudioSource::OnSceneChanged() {
    if (!toPersist)
        Stop();
}

void DoubleAudioSource::InitAudioSources() {
    const auto present = Owner().GetAll<AudioSource>();
    current = present.empty() ? &Owner().Add<AudioSource>() : present[0];
    other = present.size() < 2 ? &Owner().Add<AudioSource>() : present[1];
    if (present.empty()) {
        current->SetLoop(true);
        other->SetLoop(true);
    }
}

void DoubleAudioSource::UpdateVolume() {
    current->SetVolume(volume);
    other->SetVolume(volume);
}

Routine DoubleAudioSource::Fade(Asset<AudioClip> playMe, float fadingTime, float delay) {
    if (delay > 0)
        co_await RealSeconds{delay};
    // After the swap, current is the source that was idle or fading out, and other is the one that
    // has to fade out now.
    std::swap(current, other);
    current->SetClip(std::move(playMe));
    current->SetVolume(0);
    current->Play();

    // Fades of an earlier call may still be running on these same sources, now with the opposite
    // roles, and would fight the new ones over the volume.
    curSourceFadeRoutine.Stop();
    newSourceFadeRoutine.Stop();
    curSourceFadeRoutine = StartRoutine(FadeSource(other, fadingTime, true));
    newSourceFadeRoutine = StartRoutine(FadeSource(current, fadingTime, false));
}

// Reads `volume` in every frame, so music that is switched off during the fade falls silent on both sources.
Routine DoubleAudioSource::FadeSource(Handle<AudioSource> source, float duration, bool isFadeOut) {
    const double startTime = Time::RealNow();
    const float startVolume = source->Volume();
    for (;;) {
        const float limit = std::clamp(volume, 0.0F, 1.0F);
        const float endVolume = isFadeOut ? 0 : limit;
        // A duration of 0 gives 1 at once, so the fade ends in its first pass without dividing by
        // zero.
        const float t = duration > 0 ? std::min(static_cast<float>(Time::RealNow() - startTime) / duration, 1.0F) : 1;
        // Halfway through a fade-out from 0.3 this gives 0.15. If the volume is set to 0
        // meanwhile, the start is capped to 0 as well, and the source is silent in the next pass.
        const float level = std::lerp(std::min(startVolume, limit), endVolume, t);
        const bool arrived = std::abs(level - endVolume) < Inaudible;
        source->SetVolume(arrived ? endVolume : level);
        if (arrived)
            break;
        co_await NextFrame{};
    }
    if (isFadeOut)
        Silence(*source);
}

} // namespace Nimbra
