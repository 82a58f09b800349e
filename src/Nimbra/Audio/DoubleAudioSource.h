#pragma once

#include "Engine/Audio/AudioSource.h"

namespace Nimbra {

/// Plays music on one of two audio sources, and changes it by a cross-fade on real time.
class DoubleAudioSource : public Engine::Component {
public:
    float Volume() const { return volume; }
    /// Also holds for a cross-fade under way.
    void SetVolume(float value);

    Engine::Asset<Engine::AudioClip> CurrentClip() const { return current->Clip(); }
    bool IsPlaying() const;

    /// Without `persist` the music stops when another scene is loaded.
    void CrossFade(Engine::Asset<Engine::AudioClip> clipToPlay, float fadingTime, bool persist, float delay = 0);
    void Stop();
    void Pause();
    void UnPause();

private:
    void OnCreate() override;
    void OnSceneChanged();
    void InitAudioSources();
    void UpdateVolume();

    Engine::Routine Fade(Engine::Asset<Engine::AudioClip> playMe, float fadingTime, float delay);
    Engine::Routine FadeSource(Engine::Handle<Engine::AudioSource> source, float duration, bool isFadeOut);

    Engine::Handle<Engine::AudioSource> current;
    Engine::Handle<Engine::AudioSource> other; ///< Idle, or fading out.
    Engine::RoutineHandle curSourceFadeRoutine;
    Engine::RoutineHandle newSourceFadeRoutine;
    bool toPersist = true;
    float volume = 0;
};

} // namespace Nimbra
