/*
 * Turns a screen position into a hit test on a collider, as seen through the main camera, and
 * emits the click signal on a hit; an inactive owner is never hit.
 */
#include "Game/Clickable.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/GameCamera.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<Clickable> ClickableType;
} // namespace

void Clickable::Describe(Schema<Clickable>& schema) {
    schema.Field("collider", &Clickable::collider);
}

bool Clickable::IsTouched(Vec2 screenPos) {
    if (!Owner().IsActive() ||
        !collider->OverlapPoint(GameCamera::Instance()->MainCamera().ScreenToWorld({screenPos, 0})))
        return false;
    OnClicked.Emit();
    return true;
}

} // namespace Game
