/*
 * Builds one shake description from the scene's settings and applies it to the position, rotation
 * or scale of the owner. The three variants share strength, duration and easing, and a new shake
 * completes the previous one first.
 */
#include "Nimbra/Tools/Common/Feedback/ShakeFeedback.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<ShakeFeedback> ShakeFeedbackType;
}

void ShakeFeedback::Describe(Schema<ShakeFeedback>& schema) {
    schema.Base<FeedbackBase>()
        .Field("curve", &ShakeFeedback::curve)
        .Field("shakeMode", &ShakeFeedback::shakeMode)
        .Field("useVectorStrength", &ShakeFeedback::useVectorStrength)
        .Field("strength", &ShakeFeedback::strength)
        .Field("vectorStrength", &ShakeFeedback::vectorStrength)
        .Field("duration", &ShakeFeedback::duration)
        .Field("vibrato", &ShakeFeedback::vibrato)
        .Field("elasticity", &ShakeFeedback::elasticity);
}

void ShakeFeedback::StartFeedback() {
    // Without this, a shake begun during another would take a displaced pose as its starting
    // point.
    StopFeedback();
    // With useVectorStrength off, a strength of 2 becomes Vec3{2} and vectorStrength is ignored;
    // with it on, strength is ignored.
    const Tweens::Shake shake{useVectorStrength ? vectorStrength : Vec3{strength}, vibrato, elasticity};
    switch (shakeMode) {
    case ShakeMode::Position: Tweens::ShakePosition(Owner(), shake, duration).SetEase(curve); break;
    case ShakeMode::Rotation: Tweens::ShakeRotation(Owner(), shake, duration).SetEase(curve); break;
    case ShakeMode::Scale: Tweens::ShakeScale(Owner(), shake, duration).SetEase(curve); break;
    }
}

void ShakeFeedback::StopFeedback() {
    Tweens::Complete(Owner());
}

} // namespace Nimbra
