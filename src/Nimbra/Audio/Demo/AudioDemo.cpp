/*
 * Passes sound names from scene handlers on to the SoundManager, effects as one-shots and music as
 * a cross-fade, and calls Init at the start so that the stored volumes are already loaded.
 */
#include "Nimbra/Audio/Demo/AudioDemo.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Audio/SoundManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<AudioDemo> AudioDemoType;
}

void AudioDemo::Describe(Engine::Schema<AudioDemo>& schema) {
    schema.Handler("PlaySFX", &AudioDemo::PlaySFX).Handler("PlayBGM", &AudioDemo::PlayBGM);
}

void AudioDemo::PlaySFX(const std::string& sfx) {
    SoundManager::Instance()->PlaySoundOneShot(sfx);
}

void AudioDemo::PlayBGM(const std::string& bgm) {
    SoundManager::Instance()->PlaySoundMusic(bgm);
}

void AudioDemo::OnStart() {
    SoundManager::Instance()->Init();
}

} // namespace Nimbra
