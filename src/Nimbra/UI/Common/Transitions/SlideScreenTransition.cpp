/*
 * Moves a window between anchored position 0 and a point its own size away on the side of origin.
 * Animate notes the resting position, places the window at its start, tweens it and leaves the
 * ending to Run, whose restore step puts the resting position back.
 */
#include "Nimbra/UI/Common/Transitions/SlideScreenTransition.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/RectTransform.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<SlideScreenTransition> SlideScreenTransitionType;
}

void SlideScreenTransition::Describe(Schema<SlideScreenTransition>& schema) {
    schema.Base<TweenScreenTransition>().Field("origin", &SlideScreenTransition::origin);
}

void SlideScreenTransition::Animate(Object& target, std::function<void()> callWhenFinished) {
    RectTransform& rect = RectTransform::Of(target);
    // Must come before the position is changed and before the kill, because RestingPositionOf
    // reads the current position and looks for slides that are still active.
    restingPosition = RestingPositionOf(target);
    // For a window 800 wide and 600 high, Left gives (-800, 0) and Top gives (0, 600).
    const Vec2 offScreen = Direction() * rect.GetSize();
    rect.SetAnchoredPosition(isOutAnimation ? Vec2{0} : offScreen);

    Tweens::Kill(target);
    const auto read = [&rect] { return Vec3{rect.AnchoredPosition(), 0}; };
    const auto write = [&rect](Vec3 position) { rect.SetAnchoredPosition(position); };
    const Vec3 end{isOutAnimation ? offScreen : Vec2{0}, 0};
    slide = Tweens::To(target, read, write, end, duration).SetEase(ease).SetSnapping();
    // The resting position is captured by value, so a later run that changes the member does not
    // alter this one.
    Run(target, slide, std::move(callWhenFinished),
        [&rect, rest = restingPosition] { rect.SetAnchoredPosition(rest); });
}

Vec2 SlideScreenTransition::Direction() const {
    switch (origin) {
    case Position::Left: return {-1, 0};
    case Position::Right: return {1, 0};
    case Position::Top: return {0, 1};
    case Position::Bottom: return {0, -1};
    default: return {0, 0};
    }
}

// A window that is closed while it slides in would otherwise come to rest half off the screen from then on.
Vec2 SlideScreenTransition::RestingPositionOf(Object& target) const {
    // Looks through all slides on the owner, as the running one may belong to another component,
    // such as the opening slide while the closing one starts.
    for (const SlideScreenTransition* transition : Owner().GetAll<SlideScreenTransition>()) {
        if (transition->slide.IsActive())
            return transition->restingPosition;
    }
    return RectTransform::Of(target).AnchoredPosition();
}

} // namespace Nimbra
