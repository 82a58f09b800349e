/*
 * Lends sound players from a free list and gets them back through a signal. `Take` moves a player
 * to the list of playing ones, and its `PlaybackComplete` moves it back, so the caller returns
 * nothing by hand. Volume changes and stops reach just the players on the playing list.
 */
#include "Nimbra/Audio/SoundPlayerPool.h"

namespace Nimbra {

using namespace Engine;

namespace {

AudioSource& CreateSource(std::string name, Object& root) {
    return Object::Create(std::move(name), &root).Add<AudioSource>();
}

} // namespace

SoundPlayerPool::SoundPlayerPool(Object& root)
    : _soundRoot(root), _oneShotPlayer(CreateSource("SoundPlayer_OneShotPlayer", root)) {
    GrowPool(INITIAL_POOL_SIZE);
}

SoundPlayer& SoundPlayerPool::Take() {
    if (_soundPlayerPool.empty())
        GrowPool(1);
    SoundEffectPlayers.push_back(_soundPlayerPool.back());
    _soundPlayerPool.pop_back();
    return *SoundEffectPlayers.back();
}

void SoundPlayerPool::SetVolume(float volume) {
    for (SoundPlayer* player : SoundEffectPlayers)
        player->SetVolume(volume);
}

void SoundPlayerPool::StopSoundEffect(SoundType soundType, bool isFadeOut) {
    auto matching = SoundEffectPlayers; // A stop changes the list.
    std::erase_if(matching, [&](const SoundPlayer* player) { return player->soundType != soundType; });
    for (SoundPlayer* player : matching) {
        if (isFadeOut)
            player->StopFade();
        else
            player->StopImmediate();
    }
}

void SoundPlayerPool::GrowPool(int count) {
    for (int number = 1; number <= count; ++number)
        _soundPlayerPool.push_back(&CreateSoundPlayer(number));
}

SoundPlayer& SoundPlayerPool::CreateSoundPlayer(int number) {
    // A deque leaves its elements in place when it grows at the end, so the pointers in both lists
    // stay valid.
    SoundPlayer& player = players.emplace_back(CreateSource("SoundPlayer" + std::to_string(number), *_soundRoot));
    player.PlaybackComplete.ConnectForGood([this](SoundPlayer& finished) { OnPlaybackFinished(finished); });
    return player;
}

void SoundPlayerPool::OnPlaybackFinished(SoundPlayer& player) {
    // After `ForgetPlaying` there is nothing to erase here, and the player still joins the free
    // list.
    std::erase(SoundEffectPlayers, &player);
    _soundPlayerPool.push_back(&player);
}

} // namespace Nimbra
