/*
 * Caches loaded audio clips by name and gives them back to the Catalogue when they fall out of
 * use. Fetch answers from the map or starts a load, whose result goes through Keep before the
 * caller gets it. ClearTimeoutAudio is meant to be called repeatedly, as it judges each clip by
 * the hits since its previous run.
 */
#include "Nimbra/Audio/ClipCache.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"

#include <utility>

namespace Nimbra {

using namespace Engine;

void ClipCache::Fetch(const std::string& clipName, std::string address, Use use) {
    if (const auto cached = _loadedClips.find(clipName); cached != _loadedClips.end()) {
        cached->second.LastUsed = true;
        use(cached->second.clip);
        return;
    }
    // The cache lives for the run, so it outlasts the load.
    Catalogue::Current()
        .Load<AudioClip>(std::move(address))
        .Then([this, clipName, use = std::move(use)](const auto& load) {
            Asset<AudioClip> clip;
            try {
                clip = load.Result();
            } catch (const std::exception& error) {
                Log::Warning("The sound {0} cannot be loaded: {1}", clipName, error.what());
                return;
            }
            Keep(clipName, clip);
            use(clip);
        });
}

void ClipCache::ClearTimeoutAudio(const Asset<AudioClip>& current) {
    // Names are gathered first because UnloadAudio takes entries out of the map, which would
    // invalidate the iterator of the loop above it.
    std::vector<std::string> toClear;
    for (auto& [name, entry] : _loadedClips) {
        // The exchange stands first so that the mark is reset for every entry, even the current
        // clip. A clip hit between sweeps 1 and 2 survives sweep 2, and goes at sweep 3 unless it
        // is hit again.
        if (!std::exchange(entry.LastUsed, false) && entry.clip != current)
            toClear.push_back(name);
    }
    for (const std::string& name : toClear)
        UnloadAudio(name);
}

void ClipCache::Clear() {
    for (const auto& [name, entry] : _loadedClips)
        Catalogue::Current().Release(entry.clip);
    _loadedClips.clear();
}

void ClipCache::Keep(const std::string& clipName, const Asset<AudioClip>& clip) {
    if (!_loadedClips.try_emplace(clipName, AudioClipWrap{clip}).second)
        Catalogue::Current().Release(clip); // Another load of the name got here first.
}

void ClipCache::UnloadAudio(const std::string& clipName) {
    if (const auto removed = _loadedClips.extract(clipName))
        Catalogue::Current().Release(removed.mapped().clip);
    else
        Log::Error("Audio To Release Not Found =>{0}", clipName);
}

} // namespace Nimbra
