#pragma once

#include "Nimbra/Tools/Common/Feedback/FeedbackBase.h"

namespace Nimbra {

/// Plays a sound effect once.
class SoundEffectFeedback : public FeedbackBase {
public:
    static void Describe(Engine::Schema<SoundEffectFeedback>& schema);

    void StartFeedback() override;
    void StopFeedback() override {}

    std::string sfxName; ///< Such as "UI/Button". A file ending is ignored.
    float volumeMultiplier = 1;
    float pitchMultiplier = 1;

private:
    void OnCreate() override;
};

} // namespace Nimbra
