/*
 * Plays a punch tween on the owner's scale with the values set in scene data. Starting goes
 * through StopFeedback first, so a quick second trigger does not build on a half-finished punch.
 */
#include "Nimbra/Tools/Common/Feedback/ScalePunchFeedback.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<ScalePunchFeedback> ScalePunchFeedbackType;
}

void ScalePunchFeedback::Describe(Schema<ScalePunchFeedback>& schema) {
    schema.Base<FeedbackBase>()
        .Field("curve", &ScalePunchFeedback::curve)
        .Field("punch", &ScalePunchFeedback::punch)
        .Field("duration", &ScalePunchFeedback::duration)
        .Field("vibrato", &ScalePunchFeedback::vibrato)
        .Field("elasticity", &ScalePunchFeedback::elasticity);
}

void ScalePunchFeedback::StartFeedback() {
    // Completing the running tween first lets the new punch start from the settled scale, not from
    // one caught in mid-swing.
    StopFeedback();
    Tweens::PunchScale(Owner(), punch, duration, vibrato, elasticity).SetEase(curve);
}

void ScalePunchFeedback::StopFeedback() {
    Tweens::Complete(Owner());
}

} // namespace Nimbra
