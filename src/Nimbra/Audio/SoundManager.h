#pragma once

#include "Nimbra/Audio/SoundPlayer.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

namespace Nimbra {

/// The one entry for sound: effects and music by name, and the player's two stored volumes. A name such as
/// "UI/Button" is a clip beneath "Sfx/" or "Music/". Any call that needs `Init` runs it first.
class SoundManager : public SceneSingletonBase<SoundManager> {
public:
    static constexpr std::string_view EffectVolKey = "sfx_vol";
    static constexpr std::string_view MusicVolKey = "music_vol";
    static constexpr float MasterVolume = 1;
    static constexpr float defaultMusicVolume = 0.3F;
    static constexpr float defaultSfxVolume = 0.5F;
    static constexpr float TIMEOUT_CHECK_INTERVAL = 60; ///< Seconds of game time between two sweeps of the cache.

    /// Both volumes read 0 before `Init`. A change of 0.01 or less is ignored; any other is stored and broadcast, under
    /// "music_vol_update" or "sfx_vol_update".
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);

    /// Reads the volumes and makes the players, which last for the run. A second call does nothing.
    void Init();

    /// An effect of one name sounds at most once in 0.1 seconds of game time.
    void PlaySoundOneShot(const std::string& clipName, float volumeMultiplier = 1, float pitchMultiplier = 1);
    void PlaySoundOneShot(const Engine::Asset<Engine::AudioClip>& clip, float volumeMultiplier = 1,
                          float pitchMultiplier = 1);
    /// On a player of its own, so that it follows the effect volume and can be stopped. With `persist` it goes on when
    /// another scene is loaded.
    void PlaySoundEffect(const std::string& clipName, float volumeMultiplier = 1, float pitchMultiplier = 1,
                         bool persist = false, SoundType soundType = SoundType::GENERIC);

    /// Cross-fades to a fresh start of the clip, even when it is the one that is playing.
    void PlaySoundMusic(const std::string& clipName, bool persist = false);
    void PlaySoundMusic(const Engine::Asset<Engine::AudioClip>& clip, bool persist = false);
    Engine::Asset<Engine::AudioClip> GetCurrentMusic();
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();

    /// Stops the music and the generic pooled effects, and releases every cached clip.
    void Cleanup();

private:
    struct Mixer;

    static Mixer& Initialized();
    static bool CheckAndUpdateSoundEffectLastPlayedTime(const std::string& clipName);
    static void UpdateMusicVolume();
    static void UpdateEffects();

    SoundPlayer& PlaySoundEffect(const Engine::Asset<Engine::AudioClip>& clip, float volumeMultiplier,
                                 float pitchMultiplier, bool persist, SoundType soundType);
    void OnUpdate() override;
};

} // namespace Nimbra
