#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Object.h"

namespace Nimbra {

/// Tags an effect, so that effects can be stopped by group.
enum class SoundType { GENERIC, MAIN_MUSIC };

enum class PlayMode {
    Simple,
    SimpleLooping, ///< Ends only when it is stopped.
    Positioned,    ///< The player's object sits at a given position during the play.
    Tracking       ///< The player's object follows a target during the play.
};

/// Plays one clip at a time on an audio source and reports the end of each play, once. Its routines run on the
/// `DeferredCallHelper`, on real time.
class SoundPlayer {
public:
    using Callback = std::function<void()>;

    static constexpr float RELEASE_MARGIN = 0.05F; ///< Seconds past a play's expected end before it is polled.
    static constexpr float VOLUME_FADE_TIME = 1;   ///< Seconds.

    explicit SoundPlayer(Engine::AudioSource& source);
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer() { StopRoutines(); }

    /// A play that is still under way ends first. `callback` runs after `PlaybackComplete`.
    Engine::AudioSource& Play(const Engine::Asset<Engine::AudioClip>& clip, float volumeMultiplier,
                              float pitchMultiplier, PlayMode playMode, Engine::Handle<Engine::Object> targetTransform,
                              Engine::Vec3 targetPosition, Callback callback = {}, SoundType type = SoundType::GENERIC);
    Engine::AudioSource& PlaySimple(const Engine::Asset<Engine::AudioClip>& clip, float volumeMultiplier,
                                    float pitchMultiplier, SoundType type = SoundType::GENERIC, Callback callback = {});
    Engine::AudioSource& PlayLooping(const Engine::Asset<Engine::AudioClip>& clip, float volumeMultiplier,
                                     float pitchMultiplier, SoundType type = SoundType::GENERIC,
                                     Callback callback = {});
    /// Sounds on top of everything else. It is neither watched nor stopped.
    Engine::AudioSource& PlayOneShot(const Engine::Asset<Engine::AudioClip>& clip, float volumeMultiplier,
                                     float pitchMultiplier);

    float Volume() const { return audioSource->Volume(); }
    /// The play's own multiplier applies on top.
    void SetVolume(float volume) { audioSource->SetVolume(originalVolumeMultiplier * volume); }

    /// Does nothing unless a clip is playing.
    void StopImmediate(Engine::Vec3 restorePosition = Engine::Vec3{0});
    /// Throws unless something is playing.
    void StopFade(Engine::Vec3 restorePosition = Engine::Vec3{0});

    /// A persistent play goes on when another scene is loaded.
    void SetPersist(bool persist) { toPersist = persist; }

    Engine::Signal<SoundPlayer&> PlaybackComplete;
    SoundType soundType = SoundType::GENERIC;

private:
    void Watch(PlayMode playMode, float releaseAfterSeconds, Engine::Handle<Engine::Object> target,
               Engine::Vec3 position);
    Engine::Routine PlaybackWaiter(float releaseAfterSeconds);
    Engine::Routine PlaybackWaiter_Positioned(float releaseAfterSeconds, Engine::Vec3 soundPosition);
    Engine::Routine PlaybackWaiter_Tracking(float releaseAfterSeconds, Engine::Handle<Engine::Object> target);
    Engine::Routine FadeVolume(float targetVolume, Engine::Vec3 restorePosition, bool stopAfterFading = false);

    void StopRoutines();
    void DoStopped();
    void OnSceneChanged();

    Engine::Handle<Engine::AudioSource> audioSource;
    Engine::Handle<Engine::Object> audioTransform;
    Engine::Subscription sceneChanges;
    bool toPersist = false;
    bool unreported = false; ///< A play has begun whose end has not been reported.
    Callback currentCallback;
    Engine::RoutineHandle currentRoutine;
    Engine::RoutineHandle trackedWaiter; ///< Runs beside the routine that tracks.
    float originalVolumeMultiplier = 0;
};

} // namespace Nimbra
