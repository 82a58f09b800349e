#pragma once

#include "Engine/Audio/AudioClip.h"

namespace Engine {

using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// Where sound goes. This one is silence; the platform provides one that is heard. A voice ends by itself with its
/// clip, and naming one that has ended does nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual VoiceId Play(const Asset<AudioClip>& /*clip*/, const VoiceSettings& /*settings*/) { return 0; }
    virtual void Adjust(VoiceId /*voice*/, const VoiceSettings& /*settings*/) {}
    virtual void Stop(VoiceId /*voice*/) {}
};

} // namespace Engine
