#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <AL/alc.h>

#include <map>

namespace Desktop {

/// Plays sound through OpenAL. Every voice is streamed, so starting one decodes only its first moments.
class OpenAlOutput : public Engine::AudioOutput {
public:
    /// On the default sound device. Without one it gives null, and a warning is logged.
    static std::shared_ptr<OpenAlOutput> OpenDefault();

    /// Takes over the device. Throws when it cannot be used.
    OpenAlOutput(ALCdevice* opened, const ALCint* attributes);
    ~OpenAlOutput() override;

    Engine::VoiceId Play(const Engine::Asset<Engine::AudioClip>& clip, const Engine::VoiceSettings& settings) override;
    void Adjust(Engine::VoiceId voice, const Engine::VoiceSettings& settings) override;
    void Stop(Engine::VoiceId voice) override;

    /// Keeps the voices fed. Call it once a frame.
    void Update();

private:
    class Voice;

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
    std::map<Engine::VoiceId, std::unique_ptr<Voice>> voices;
    Engine::VoiceId lastVoice = 0;
};

} // namespace Desktop
