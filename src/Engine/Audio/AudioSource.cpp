/*
 * Tracks what a source is playing as a list of voices, each with its own countdown, and passes
 * commands to the run's `AudioOutput`. The output never reports back: `OnUpdate` alone decides
 * when a voice has ended. At most one voice belongs to the clip; the rest are one-shots.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"

#include <cmath>

namespace Engine {

namespace {
const ComponentType<AudioSource> AudioSourceType;
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Handler("Play", &AudioSource::Play);
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    // Must come first: a looping voice takes its length from `clip`, so it may not outlast a
    // change of clip.
    StopClip();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0F, 1.0F);
    Adjust();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Adjust();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    Adjust();
}

void AudioSource::Play() {
    StopClip();
    Start(clip, false);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot) {
    Start(shot, true);
}

void AudioSource::Stop() {
    for (const Voice& voice : std::exchange(voices, {}))
        RunState<AudioOutput>().Stop(voice.id);
    // Cleared even when nothing was sounding, so a pause does not outlive a stop.
    paused = false;
}

void AudioSource::OnUpdate() {
    if (!IsPlaying())
        return;
    for (Voice& voice : voices) {
        // Counted in seconds of the clip: at pitch 2, half a real second uses up one.
        voice.secondsLeft -= Time::RealDelta() * voice.settings.pitch;
        if (voice.settings.loop && voice.secondsLeft <= 0)
            voice.secondsLeft = clip->Length() + std::fmod(voice.secondsLeft, clip->Length());
    }
    // The output is left to finish them, as it runs a little behind this clock.
    std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void AudioSource::Start(const Asset<AudioClip>& sound, bool isOneShot) {
    if (!sound || !IsRunning())
        return;
    // Starting any sound also resumes the voices that were paused. The new one joins after this,
    // with `paused` false by default.
    SetPaused(false);
    const VoiceSettings settings{volume, std::abs(pitch), loop && !isOneShot};
    voices.push_back({RunState<AudioOutput>().Play(sound, settings), settings, sound->Length(), isOneShot});
}

void AudioSource::StopClip() {
    // The first match is enough, as `Play` removes the clip's voice before it adds another.
    if (const auto voice = std::ranges::find(voices, false, &Voice::isOneShot); voice != voices.end()) {
        RunState<AudioOutput>().Stop(voice->id);
        voices.erase(voice);
    }
}

void AudioSource::SetPaused(bool value) {
    if (std::exchange(paused, value) != value)
        Adjust();
}

void AudioSource::Adjust() {
    for (Voice& voice : voices) {
        // One-shots keep the volume and pitch they began with; only pausing reaches them.
        if (!voice.isOneShot)
            voice.settings = {volume, std::abs(pitch), loop};
        voice.settings.paused = paused;
        RunState<AudioOutput>().Adjust(voice.id, voice.settings);
    }
}

} // namespace Engine
