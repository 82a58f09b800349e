#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays one clip at a time, and any number of one-shots on top. It keeps its own clock, on real time, so it behaves
/// the same whether or not anything is heard.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Stops the clip that is playing.
    void SetClip(Asset<AudioClip> value);

    float Volume() const { return volume; }
    /// Kept from 0 to 1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    /// A factor on the speed; its sign is ignored.
    void SetPitch(float value);
    bool Loops() const { return loop; }
    void SetLoop(bool value);

    /// Plays the clip from its start. Without one it does nothing.
    void Play();
    /// Plays a clip once with the present volume and pitch, whatever else is sounding.
    void PlayOneShot(const Asset<AudioClip>& shot);
    /// Stops the clip and all one-shots.
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    /// Whether the clip or a one-shot is sounding. False while paused.
    bool IsPlaying() const { return !paused && !voices.empty(); }

private:
    struct Voice {
        VoiceId id;
        VoiceSettings settings;
        float secondsLeft; ///< Of the clip, at pitch 1.
        bool isOneShot;
    };

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    void Start(const Asset<AudioClip>& sound, bool isOneShot);
    void StopClip();
    void SetPaused(bool value);
    void Adjust();

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    std::vector<Voice> voices;
};

} // namespace Engine
