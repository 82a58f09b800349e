#include "Desktop/OpenAlOutput.h"

#include "Engine/Core/Log.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace Desktop {

using namespace Engine;

namespace {

// A second of sound lies ready, which outlasts the longest frame of a loading screen.
constexpr int BuffersPerVoice = 8;
constexpr int BuffersPerSecond = 8;

/// The system's sound libraries write a page about each device that they fail to open, which is not for our log.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int log = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(log, STDERR_FILENO);
    close(nowhere);
    close(log);
    return device;
}

} // namespace

/// One clip on its way through a ring of buffers.
class OpenAlOutput::Voice {
public:
    Voice(Asset<AudioClip> played, const VoiceSettings& wanted)
        : clip(std::move(played)), reader(*clip),
          samples(static_cast<std::size_t>(clip->SampleRate() / BuffersPerSecond + 1) * clip->Channels()) {
        alGenSources(1, &source);
        alGenBuffers(BuffersPerVoice, buffers.data());
        idle.assign(buffers.begin(), buffers.end());
        // Stereo goes to the speakers as it was mixed, not through the positional renderer.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        Adjust(wanted);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    ~Voice() {
        alDeleteSources(1, &source);
        alDeleteBuffers(BuffersPerVoice, buffers.data());
    }

    void Adjust(const VoiceSettings& wanted) {
        settings = wanted;
        alSourcef(source, AL_GAIN, settings.volume);
        alSourcef(source, AL_PITCH, settings.pitch);
        Feed();
    }

    /// False once all of the clip has been heard.
    bool Feed() {
        // Asked first: a source that stops during this call must not be started over the buffers it has played.
        const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &idle.emplace_back());
        while (!idle.empty() && Queue(idle.back()))
            idle.pop_back();

        const bool hasSound = Query(AL_BUFFERS_QUEUED) > 0;
        if (playing && settings.paused)
            alSourcePause(source);
        else if (!playing && !settings.paused && hasSound)
            alSourcePlay(source); // Also one that has run dry.
        return hasSound;
    }

private:
    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    bool Queue(ALuint buffer) {
        std::size_t count = reader.Read(samples);
        if (count == 0 && settings.loop) {
            reader.Rewind();
            count = reader.Read(samples);
        }
        if (count == 0)
            return false;
        const ALenum format = clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(count * sizeof(std::int16_t)),
                     clip->SampleRate());
        alSourceQueueBuffers(source, 1, &buffer);
        return true;
    }

    Asset<AudioClip> clip;
    ClipReader reader;
    std::vector<std::int16_t> samples;
    VoiceSettings settings;
    ALuint source = 0;
    std::array<ALuint, BuffersPerVoice> buffers{};
    std::vector<ALuint> idle;
};

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenDefault() {
    try {
        return std::make_shared<OpenAlOutput>(OpenDefaultDeviceQuietly(), nullptr);
    } catch (const std::runtime_error& error) {
        Log::Warning("{0} The game stays silent.", error.what());
        return nullptr;
    }
}

OpenAlOutput::OpenAlOutput(ALCdevice* opened, const ALCint* attributes)
    : device(opened, &alcCloseDevice),
      context(opened ? alcCreateContext(opened, attributes) : nullptr, &alcDestroyContext) {
    if (!context || !alcMakeContextCurrent(context.get()))
        throw std::runtime_error("No sound device can be opened.");
}

OpenAlOutput::~OpenAlOutput() {
    voices.clear();
    alcMakeContextCurrent(nullptr);
}

VoiceId OpenAlOutput::Play(const Asset<AudioClip>& clip, const VoiceSettings& settings) {
    voices.emplace(++lastVoice, std::make_unique<Voice>(clip, settings));
    return lastVoice;
}

void OpenAlOutput::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (const auto found = voices.find(voice); found != voices.end())
        found->second->Adjust(settings);
}

void OpenAlOutput::Stop(VoiceId voice) {
    voices.erase(voice);
}

void OpenAlOutput::Update() {
    std::erase_if(voices, [](const auto& entry) { return !entry.second->Feed(); });
}

} // namespace Desktop
