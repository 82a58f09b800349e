/*
 * Drives one audio source and reports once when a tracked play has ended. Play sets up the source
 * and lets Watch start a waiter that suits the mode; the waiter, a stop or the next Play then
 * leads to DoStopped, which emits PlaybackComplete and runs the callback. The flag unreported
 * marks a play whose end is still to be told. Whoever calls DoStopped must have stopped the
 * source, and must see that no other routine reports the same end.
 */
#include "Nimbra/Audio/SoundPlayer.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Nimbra/Tools/Common/Helper/DeferredCallHelper.h"

#include <cmath>

namespace Nimbra {

using namespace Engine;

namespace {

// Routines run on the shared DeferredCallHelper, so the returned handle is what this player needs
// to stop one.
RoutineHandle Start(Routine routine) {
    return DeferredCallHelper::Instance()->StartRoutine(std::move(routine));
}

} // namespace

SoundPlayer::SoundPlayer(AudioSource& source)
    : audioSource(source), audioTransform(source.Owner()),
      sceneChanges(Scene::Current().activeSceneChanged.Connect([this] { OnSceneChanged(); })) {}

AudioSource& SoundPlayer::Play(const Asset<AudioClip>& clip, float volumeMultiplier, float pitchMultiplier,
                               PlayMode playMode, Handle<Object> targetTransform, Vec3 targetPosition,
                               Callback callback, SoundType type) {
    if (!clip)
        throw std::invalid_argument("There is no clip to play.");
    // The earlier play is ended and reported before the fields below are overwritten, so its own
    // callback hears of it. Its waiters are stopped so that they cannot report the new play.
    if (unreported) {
        audioSource->Stop();
        StopRoutines();
        DoStopped();
    }
    unreported = true;
    currentCallback = std::move(callback);
    originalVolumeMultiplier = volumeMultiplier;
    soundType = type;

    audioSource->SetVolume(volumeMultiplier);
    audioSource->SetPitch(pitchMultiplier);
    audioSource->SetLoop(playMode == PlayMode::SimpleLooping);
    audioSource->SetClip(clip);
    audioSource->Play();
    // Pitch changes the real length: 3 seconds at pitch 1.5 last 2. The absolute value keeps the
    // wait positive for a negative pitch.
    Watch(playMode, std::abs(clip->Length() / pitchMultiplier), targetTransform, targetPosition);
    return *audioSource;
}

AudioSource& SoundPlayer::PlaySimple(const Asset<AudioClip>& clip, float volumeMultiplier, float pitchMultiplier,
                                     SoundType type, Callback callback) {
    return Play(clip, volumeMultiplier, pitchMultiplier, PlayMode::Simple, nullptr, Vec3{0}, std::move(callback), type);
}

AudioSource& SoundPlayer::PlayLooping(const Asset<AudioClip>& clip, float volumeMultiplier, float pitchMultiplier,
                                      SoundType type, Callback callback) {
    return Play(clip, volumeMultiplier, pitchMultiplier, PlayMode::SimpleLooping, nullptr, Vec3{0}, std::move(callback),
                type);
}

AudioSource& SoundPlayer::PlayOneShot(const Asset<AudioClip>& clip, float volumeMultiplier, float pitchMultiplier) {
    // A one-shot sets neither clip nor callback and starts no waiter, so its end is not reported.
    audioSource->SetVolume(volumeMultiplier);
    audioSource->SetPitch(pitchMultiplier);
    audioSource->PlayOneShot(clip);
    return *audioSource;
}

void SoundPlayer::StopImmediate(Vec3 restorePosition) {
    // A source that sounds without a clip, as with one-shots alone, is left to play on.
    if (!audioSource->IsPlaying() || !audioSource->Clip())
        return;
    audioSource->Stop();
    audioSource->SetClip(nullptr);
    audioTransform->SetPosition(restorePosition);
    StopRoutines();
    DoStopped();
}

void SoundPlayer::StopFade(Vec3 restorePosition) {
    if (!audioSource->IsPlaying())
        throw std::logic_error("Cannot stop, no active playback is registered.");
    const RoutineHandle fade = Start(FadeVolume(0, restorePosition, true));
    StopRoutines();
    // Stored only after StopRoutines, which would otherwise end the new fade together with the old
    // waiters. From here on a further stop can cancel the fade.
    currentRoutine = fade;
}

void SoundPlayer::Watch(PlayMode playMode, float releaseAfterSeconds, Handle<Object> target, Vec3 position) {
    // A looping play gets no waiter, as it has no natural end; it is reported when it is stopped
    // or replaced.
    if (playMode == PlayMode::Simple)
        currentRoutine = Start(PlaybackWaiter(releaseAfterSeconds));
    else if (playMode == PlayMode::Positioned)
        currentRoutine = Start(PlaybackWaiter_Positioned(releaseAfterSeconds, position));
    else if (playMode == PlayMode::Tracking)
        currentRoutine = Start(PlaybackWaiter_Tracking(releaseAfterSeconds, target));
}

Routine SoundPlayer::PlaybackWaiter(float releaseAfterSeconds) {
    co_await RealSeconds{releaseAfterSeconds + RELEASE_MARGIN};
    // The computed length is only an estimate, and DoStopped throws while the source plays, so the
    // rest is awaited frame by frame.
    while (audioSource->IsPlaying())
        co_await NextFrame{};
    DoStopped();
}

Routine SoundPlayer::PlaybackWaiter_Positioned(float releaseAfterSeconds, Vec3 soundPosition) {
    const Handle<Object> object = audioTransform; // The report of the end may destroy this player.
    const Vec3 home = object->Position();
    object->SetPosition(soundPosition);
    co_await PlaybackWaiter(releaseAfterSeconds);
    // A stop cancels this routine before it gets here, which is why the stop methods set a
    // position themselves.
    object->SetPosition(home);
}

Routine SoundPlayer::PlaybackWaiter_Tracking(float releaseAfterSeconds, Handle<Object> target) {
    const Vec3 home = audioTransform->Position();
    // Runs beside this loop, which has to move the source in each frame, and reports the end on
    // its own. Its separate handle lets StopRoutines end both.
    trackedWaiter = Start(PlaybackWaiter(releaseAfterSeconds));
    while (audioSource->IsPlaying()) {
        // When the target is gone, the sound goes on from the last position.
        if (target)
            audioTransform->SetPosition(target->Position());
        co_await NextFrame{};
    }
    audioTransform->SetPosition(home);
}

Routine SoundPlayer::FadeVolume(float targetVolume, Vec3 restorePosition, bool stopAfterFading) {
    const float start = audioSource->Volume();
    for (float elapsed = 0; elapsed < VOLUME_FADE_TIME;) {
        elapsed += Time::RealDelta();
        // Halfway through a fade from 0.8 to 0 this sets 0.4. The cap keeps a long last frame from
        // overshooting the target.
        audioSource->SetVolume(std::lerp(start, targetVolume, std::min(elapsed / VOLUME_FADE_TIME, 1.0F)));
        co_await NextFrame{};
    }
    audioSource->SetVolume(targetVolume);
    audioTransform->SetPosition(restorePosition);
    if (stopAfterFading) {
        audioSource->Stop();
        DoStopped();
    }
}

void SoundPlayer::StopRoutines() {
    currentRoutine.Stop();
    trackedWaiter.Stop();
}

void SoundPlayer::DoStopped() {
    if (audioSource->IsPlaying())
        throw std::logic_error("Playback completion handling cannot execute. Active playback still registered.");
    // Let go of this play first, as whoever hears of its end may start the next.
    const Callback callback = std::exchange(currentCallback, nullptr);
    unreported = false;
    // The callback was moved to a local, so it still belongs to the ended play even if a listener
    // starts the next one here.
    PlaybackComplete.Emit(*this);
    if (callback)
        callback();
}

void SoundPlayer::OnSceneChanged() {
    // The source may have gone with its scene, so the handle is tested before use.
    if (!toPersist && audioSource)
        StopImmediate();
}

} // namespace Nimbra
