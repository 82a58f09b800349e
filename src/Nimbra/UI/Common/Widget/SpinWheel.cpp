/*
 * Turns centerPoint with an endless tween and works out from its angle which of eight slots is
 * reached. StopAnimation leaves the angle as it is, and GetSlot can then read the result.
 */
#include "Nimbra/UI/Common/Widget/SpinWheel.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<SpinWheel> SpinWheelType;

constexpr int SlotCount = 8;
constexpr float SlotDegrees = 360.0F / SlotCount;

} // namespace

void SpinWheel::Describe(Schema<SpinWheel>& schema) {
    schema.Field("multipliers", &SpinWheel::multipliers)
        .Field("centerPoint", &SpinWheel::centerPoint)
        .Field("rotateDuration", &SpinWheel::rotateDuration)
        .Handler("StartAnimation", &SpinWheel::StartAnimation)
        .Handler("StopAnimation", &SpinWheel::StopAnimation);
}

void SpinWheel::StartAnimation() {
    // Ends a running turn first, so that a second start does not leave two tweens turning the
    // wheel.
    StopAnimation();
    centerPoint->SetLocalRotation(Vec3{0});
    Tweens::RotateBy(*centerPoint, {0, 0, -360}, rotateDuration).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void SpinWheel::StopAnimation() {
    Tweens::Kill(*centerPoint);
}

int SpinWheel::GetSlot() const {
    // Adding half a slot centres slot 0 on the angle 0, and the remainder wraps the far end: 340
    // gives 362.5 / 45, cut to 8, hence slot 0, while 30 gives 52.5 / 45, hence slot 1.
    return static_cast<int>((centerPoint->LocalAngle() + SlotDegrees / 2) / SlotDegrees) % SlotCount;
}

} // namespace Nimbra
