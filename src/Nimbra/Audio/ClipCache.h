#pragma once

#include "Engine/Audio/AudioClip.h"

#include <functional>
#include <map>

namespace Nimbra {

/// The clips that the `SoundManager` has loaded, effects and music alike, by their bare names.
class ClipCache {
public:
    using Use = std::function<void(const Engine::Asset<Engine::AudioClip>&)>;

    /// Hands the clip to `use`: at once when it is cached, else when `address` has been loaded. A clip that fails to
    /// load is a warning, and `use` does not run.
    void Fetch(const std::string& clipName, std::string address, Use use);

    /// Releases the clips that have not been fetched from the cache since the last call, except `current`.
    void ClearTimeoutAudio(const Engine::Asset<Engine::AudioClip>& current);
    void Clear();

private:
    struct AudioClipWrap {
        Engine::Asset<Engine::AudioClip> clip;
        bool LastUsed = false;
    };

    void Keep(const std::string& clipName, const Engine::Asset<Engine::AudioClip>& clip);
    void UnloadAudio(const std::string& clipName);

    std::map<std::string, AudioClipWrap> _loadedClips;
};

} // namespace Nimbra
