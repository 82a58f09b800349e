#pragma once

#include "Engine/Cameras/ImpulseSource.h"
#include "Nimbra/Tools/Common/Feedback/FeedbackBase.h"

namespace Nimbra {

/// Shakes the view through the `ImpulseSource` on its object.
class CameraImpulseFeedback : public FeedbackBase {
public:
    void StartFeedback() override { _source->GenerateImpulse(); }
    void StopFeedback() override {}

private:
    void OnCreate() override;

    Engine::Handle<Engine::ImpulseSource> _source;
};

} // namespace Nimbra
