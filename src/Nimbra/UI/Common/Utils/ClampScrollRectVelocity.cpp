/*
 * Checks the speed at each change the scroll view reports, and stops it below LeastSpeed. Without
 * a scroll view on the object nothing is connected.
 */
#include "Nimbra/UI/Common/Utils/ClampScrollRectVelocity.h"

#include "Engine/Scene/ComponentType.h"

#include <glm/geometric.hpp>

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<ClampScrollRectVelocity> ClampScrollRectVelocityType;

constexpr float LeastSpeed = 10; ///< Canvas units a second.

} // namespace

void ClampScrollRectVelocity::OnScrollChanged(Vec2 /*value*/) {
    // The length covers both axes together: (6, 6) is about 8.5 and stops, while (8, 8) is about
    // 11.3 and goes on.
    if (scrollRect && glm::length(scrollRect->Velocity()) < LeastSpeed)
        scrollRect->StopMovement();
}

void ClampScrollRectVelocity::OnStart() {
    scrollRect = Owner().Get<ScrollView>();
    if (scrollRect)
        WhileAlive(scrollRect->onValueChanged.Connect([this](Vec2 value) { OnScrollChanged(value); }));
}

} // namespace Nimbra
