/*
 * Fetches the impulse source once at creation, after the base has done its own setup, so that
 * StartFeedback can fire it directly.
 */
#include "Nimbra/Tools/Common/Feedback/CameraImpulseFeedback.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<CameraImpulseFeedback> CameraImpulseFeedbackType;
}

void CameraImpulseFeedback::OnCreate() {
    FeedbackBase::OnCreate();
    _source = Owner().Get<ImpulseSource>();
}

} // namespace Nimbra
