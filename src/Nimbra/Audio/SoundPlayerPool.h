#pragma once

#include "Nimbra/Audio/SoundPlayer.h"

#include <deque>

namespace Nimbra {

/// The `SoundManager`'s effect players. Each comes back by itself when its play ends; a busy pool grows by one.
class SoundPlayerPool {
public:
    static constexpr int INITIAL_POOL_SIZE = 20;

    /// The players' objects go beneath `root`.
    explicit SoundPlayerPool(Engine::Object& root);
    SoundPlayerPool(const SoundPlayerPool&) = delete;
    SoundPlayerPool& operator=(const SoundPlayerPool&) = delete;

    /// The player that came back last. It counts as playing from now on.
    SoundPlayer& Take();
    SoundPlayer& OneShotPlayer() { return _oneShotPlayer; }

    /// For the pooled players that are playing.
    void SetVolume(float volume);
    void StopSoundEffect(SoundType soundType, bool isFadeOut);
    /// Those that are playing go on unattended, and still come back.
    void ForgetPlaying() { SoundEffectPlayers.clear(); }

private:
    void GrowPool(int count);
    SoundPlayer& CreateSoundPlayer(int number);
    void OnPlaybackFinished(SoundPlayer& player);

    Engine::Handle<Engine::Object> _soundRoot;
    SoundPlayer _oneShotPlayer;
    std::deque<SoundPlayer> players;
    std::vector<SoundPlayer*> _soundPlayerPool;
    std::vector<SoundPlayer*> SoundEffectPlayers;
};

} // namespace Nimbra
