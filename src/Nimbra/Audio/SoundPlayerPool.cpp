#include "Nimbra/Audio/SoundPlayerPool.h"

namespace Nimbra {

using namespace Engine;

namespace {

AudioSource& CreateSource(std::string name, Object& root) {
    return Object::Create(std::move(name), &root).Add<AudioSource>();
}

} // namespace

SoundPlayerPool::SoundPlayerPool(Object& root)
    : soundRoot(root), oneShotPlayer(CreateSource("SoundPlayer_OneShotPlayer", root)) {
    GrowPool(INITIAL_POOL_SIZE);
}

SoundPlayer& SoundPlayerPool::Take() {
    if (idle.empty())
        GrowPool(1);
    playing.push_back(idle.back());
    idle.pop_back();
    return *playing.back();
}

void SoundPlayerPool::SetVolume(float volume) {
    for (SoundPlayer* player : playing)
        player->SetVolume(volume);
}

void SoundPlayerPool::StopSoundEffect(SoundType soundType, bool isFadeOut) {
    auto matching = playing; // A stop changes the list.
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
        idle.push_back(&CreateSoundPlayer(number));
}

SoundPlayer& SoundPlayerPool::CreateSoundPlayer(int number) {
    SoundPlayer& player = players.emplace_back(CreateSource("SoundPlayer" + std::to_string(number), *soundRoot));
    player.PlaybackComplete.ConnectForGood([this](SoundPlayer& finished) { OnPlaybackFinished(finished); });
    return player;
}

void SoundPlayerPool::OnPlaybackFinished(SoundPlayer& player) {
    std::erase(playing, &player);
    idle.push_back(&player);
}

} // namespace Nimbra
