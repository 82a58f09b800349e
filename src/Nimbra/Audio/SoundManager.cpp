/*
 * Plays effects and music by name and keeps the two volumes in line with the stored preferences. A
 * name becomes an address, the ClipCache loads or finds the clip, and its callback passes the clip
 * to the pool of players or to the cross-fading music source. All lasting state sits in one Mixer
 * held for the run, while managers come and go with their scenes. Initialized gives access to it
 * and runs Init on first need; the code that uses RunState directly must cope with an unfilled
 * Mixer or be called after Init.
 */
#include "Nimbra/Audio/SoundManager.h"

#include "Engine/Core/Broadcast.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Storage/Preferences.h"
#include "Nimbra/Audio/ClipCache.h"
#include "Nimbra/Audio/DoubleAudioSource.h"
#include "Nimbra/Audio/SoundPlayerPool.h"

#include <cmath>

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<SoundManager> SoundManagerType;

constexpr float LeastVolumeChange = 0.01F;
constexpr double SoundEffectMinPlayFreq = 0.1; ///< Seconds of game time.
constexpr float CrossFadeSeconds = 1;
constexpr auto sfxFormat = ".ogg";
constexpr auto musicFormat = ".ogg";

// The name may hold folders: "UI/Button" becomes "Sfx/UI/Button.ogg".
std::string EffectAddress(const std::string& clipName) {
    return "Sfx/" + clipName + sfxFormat;
}

std::string MusicAddress(const std::string& clipName) {
    return "Music/" + clipName + musicFormat;
}

/// False when the change is too small to count.
bool ChangeVolume(float& current, float wanted, std::string_view key) {
    // Small steps are measured from the last accepted value, so they add up: from 0.3, a wanted
    // 0.305 is ignored, but a following 0.312 counts.
    const bool counts = std::abs(wanted - current) > LeastVolumeChange;
    if (counts) {
        current = wanted;
        Preferences::Current().SetFloat(key, wanted);
    }
    return counts;
}

} // namespace

/// All that `Init` makes. It belongs to the run, so the manager of the next scene takes it over.
struct SoundManager::Mixer {
    // The pool of players doubles as the sign that Init has run.
    bool IsInitialized() const { return players.has_value(); }

    float _musicVolume = 0;
    float _effectsVolume = 0;
    std::optional<SoundPlayerPool> players;
    Handle<DoubleAudioSource> _musicAudioSources;
    ClipCache clips;
    double _lastTimeoutCheck = 0;
    std::map<std::string, double> _soundEffectLastPlayedTime;
};

float SoundManager::MusicVolume() {
    return RunState<Mixer>()._musicVolume;
}

void SoundManager::SetMusicVolume(float volume) {
    // Initialized must come first, as it loads the stored volume with which the wanted one is
    // compared; before that the field holds 0.
    if (ChangeVolume(Initialized()._musicVolume, volume, MusicVolKey))
        UpdateMusicVolume();
}

float SoundManager::EffectsVolume() {
    return RunState<Mixer>()._effectsVolume;
}

void SoundManager::SetEffectsVolume(float volume) {
    if (ChangeVolume(Initialized()._effectsVolume, volume, EffectVolKey))
        UpdateEffects();
}

void SoundManager::Init() {
    Mixer& mixer = RunState<Mixer>();
    if (mixer.IsInitialized())
        return;
    Object& root = Object::Create("SoundRoot");
    // The players hang beneath this root, so they stay alive when the scene that first asked for
    // sound is left.
    root.KeepAcrossScenes();
    mixer._musicVolume = Preferences::Current().GetFloat(MusicVolKey, defaultMusicVolume);
    mixer._effectsVolume = Preferences::Current().GetFloat(EffectVolKey, defaultSfxVolume);
    mixer.players.emplace(root);
    mixer._musicAudioSources = Object::Create("MusicAudioSources", &root).Add<DoubleAudioSource>();
    mixer._lastTimeoutCheck = Time::Now();
    // Only the music volume is pushed to a source here; the effect volume is read whenever an
    // effect starts. The music source must exist by now.
    UpdateMusicVolume();
}

void SoundManager::PlaySoundOneShot(const std::string& clipName, float volumeMultiplier, float pitchMultiplier) {
    // The time is noted at the request, before the clip is loaded, so repeats are held back even
    // while the first is still loading.
    if (!CheckAndUpdateSoundEffectLastPlayedTime(clipName))
        return;
    Initialized().clips.Fetch(clipName, EffectAddress(clipName), [=](const Asset<AudioClip>& clip) {
        // A load may finish after this manager's scene is gone, so the callback asks for the
        // manager of that moment and does not capture this one.
        Instance()->PlaySoundOneShot(clip, volumeMultiplier, pitchMultiplier);
    });
}

void SoundManager::PlaySoundOneShot(const Asset<AudioClip>& clip, float volumeMultiplier, float pitchMultiplier) {
    Mixer& mixer = Initialized();
    // With an effect volume of 0.5 and a multiplier of 0.8 the clip plays at 1 * 0.5 * 0.8 = 0.4.
    const float volume = MasterVolume * mixer._effectsVolume * volumeMultiplier;
    mixer.players->OneShotPlayer().PlayOneShot(clip, volume, pitchMultiplier);
}

void SoundManager::PlaySoundEffect(const std::string& clipName, float volumeMultiplier, float pitchMultiplier,
                                   bool persist, SoundType soundType) {
    if (!CheckAndUpdateSoundEffectLastPlayedTime(clipName))
        return;
    Initialized().clips.Fetch(clipName, EffectAddress(clipName), [=](const Asset<AudioClip>& clip) {
        Instance()->PlaySoundEffect(clip, volumeMultiplier, pitchMultiplier, persist, soundType);
    });
}

void SoundManager::PlaySoundMusic(const std::string& clipName, bool persist) {
    Initialized().clips.Fetch(clipName, MusicAddress(clipName),
                              [persist](const Asset<AudioClip>& clip) { Instance()->PlaySoundMusic(clip, persist); });
}

void SoundManager::PlaySoundMusic(const Asset<AudioClip>& clip, bool persist) {
    Initialized()._musicAudioSources->CrossFade(clip, CrossFadeSeconds, persist);
}

Asset<AudioClip> SoundManager::GetCurrentMusic() {
    return Initialized()._musicAudioSources->CurrentClip();
}

void SoundManager::StopMusic() {
    Initialized()._musicAudioSources->Stop();
}

void SoundManager::PauseMusic() {
    Initialized()._musicAudioSources->Pause();
}

void SoundManager::UnPauseMusic() {
    Initialized()._musicAudioSources->UnPause();
}

void SoundManager::Cleanup() {
    Mixer& mixer = Initialized();
    mixer.players->StopSoundEffect(SoundType::GENERIC, false);
    mixer.players->ForgetPlaying();
    // Stopping the music also empties its two sources, and has to come before the cache releases
    // the clips they were playing.
    StopMusic();
    // Without the old times, an effect may sound again right after the cleanup.
    mixer._soundEffectLastPlayedTime.clear();
    mixer.clips.Clear();
}

SoundManager::Mixer& SoundManager::Initialized() {
    Mixer& mixer = RunState<Mixer>();
    if (!mixer.IsInitialized())
        Instance()->Init();
    return mixer;
}

bool SoundManager::CheckAndUpdateSoundEffectLastPlayedTime(const std::string& clipName) {
    // A new name gets the time 0, so isFirst is needed to let an effect through in the first 0.1
    // seconds of the game.
    const auto [entry, isFirst] = RunState<Mixer>()._soundEffectLastPlayedTime.try_emplace(clipName);
    // The tolerance lets a gap of 0.1 pass when rounding puts it just below. A refused call leaves
    // the time alone: after a play at 2.0, a call at 2.05 is refused and one at 2.1 sounds.
    if (!isFirst && Time::Now() - entry->second + Time::Tolerance < SoundEffectMinPlayFreq)
        return false;
    entry->second = Time::Now();
    return true;
}

void SoundManager::UpdateMusicVolume() {
    const float volume = MusicVolume() * MasterVolume;
    RunState<Mixer>()._musicAudioSources->SetVolume(volume);
    Broadcast<float>::Publish("music_vol_update", volume);
}

void SoundManager::UpdateEffects() {
    const float volume = EffectsVolume() * MasterVolume;
    RunState<Mixer>().players->SetVolume(volume);
    Broadcast<float>::Publish("sfx_vol_update", volume);
}

SoundPlayer& SoundManager::PlaySoundEffect(const Asset<AudioClip>& clip, float volumeMultiplier, float pitchMultiplier,
                                           bool persist, SoundType soundType) {
    SoundPlayer& player = Initialized().players->Take();
    player.SetPersist(persist);
    player.PlaySimple(clip, volumeMultiplier, pitchMultiplier, soundType);
    // Has to follow PlaySimple, which sets the source to the bare multiplier without regard to the
    // effect volume.
    player.SetVolume(EffectsVolume() * MasterVolume);
    return player;
}

void SoundManager::OnUpdate() {
    Mixer& mixer = RunState<Mixer>();
    // The check for Init comes first because GetCurrentMusic would otherwise run it just for a
    // sweep.
    if (mixer.IsInitialized() && Time::Now() - mixer._lastTimeoutCheck > TIMEOUT_CHECK_INTERVAL) {
        // Music is fetched once and then loops without further hits, so it would count as unused
        // if it were not passed as the exception.
        mixer.clips.ClearTimeoutAudio(GetCurrentMusic());
        mixer._lastTimeoutCheck = Time::Now();
    }
}

} // namespace Nimbra
