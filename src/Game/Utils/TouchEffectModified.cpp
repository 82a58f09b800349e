/*
 * While enabled, turns each tap reported by PanAndZoom into a new instance of the effect template
 * beneath its owner, placed by converting the screen point through uiCamera.
 */
#include "Game/Utils/TouchEffectModified.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Game/PanAndZoom.h"
#include "Game/Utils/Required.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<TouchEffectModified> TouchEffectModifiedType;
} // namespace

void TouchEffectModified::Describe(Schema<TouchEffectModified>& schema) {
    schema.Field("uiCamera", &TouchEffectModified::uiCamera).Field("touchEffect", &TouchEffectModified::touchEffect);
}

void TouchEffectModified::OnEnable() {
    WhileEnabled(PanAndZoom::Events().onTap.Connect([this](Vec2 screenPos) { OnTap(screenPos); }));
}

void TouchEffectModified::OnTap(Vec2 screenPos) const {
    Object& effect = Required(touchEffect).Instantiate(&Owner());
    effect.SetPosition(uiCamera->ScreenToWorld({screenPos, 0}));
    // ScreenToWorld also yields a depth; setting the local z to 0 puts the effect in the owner's
    // plane and keeps its x and y.
    effect.SetLocalPosition({Vec2{effect.LocalPosition()}, 0});
}

} // namespace Game
