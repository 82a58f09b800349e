/*
 * Strips the file ending from the configured name once at creation, then asks the sound manager to
 * play that name on each trigger.
 */
#include "Nimbra/Tools/Common/Feedback/SoundEffectFeedback.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Audio/SoundManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<SoundEffectFeedback> SoundEffectFeedbackType;
}

void SoundEffectFeedback::Describe(Schema<SoundEffectFeedback>& schema) {
    schema.Base<FeedbackBase>()
        .Field("sfxName", &SoundEffectFeedback::sfxName)
        .Field("volumeMultiplier", &SoundEffectFeedback::volumeMultiplier)
        .Field("pitchMultiplier", &SoundEffectFeedback::pitchMultiplier);
}

void SoundEffectFeedback::OnCreate() {
    FeedbackBase::OnCreate();
    // Cuts at the first dot, so "UI/Button.wav" becomes "UI/Button". Without a dot, find returns
    // npos and substr keeps the whole name.
    sfxName = sfxName.substr(0, sfxName.find('.'));
}

void SoundEffectFeedback::StartFeedback() {
    // There is none when the object is destroyed because the game quits.
    if (const auto sound = SoundManager::Instance())
        sound->PlaySoundOneShot(sfxName, volumeMultiplier, pitchMultiplier);
}

} // namespace Nimbra
