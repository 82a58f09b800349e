/*
 * Watches the first touch in the list each update and, when it has just begun, places a copy of
 * the template under the owner at that point. A finger that is held or moved adds no more copies.
 */
#include "Nimbra/UI/Common/Utils/TouchEffect.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<TouchEffect> TouchEffectType;
}

void TouchEffect::Describe(Schema<TouchEffect>& schema) {
    schema.Field("uiCamera", &TouchEffect::uiCamera).Field("touchEffect", &TouchEffect::touchEffect);
}

void TouchEffect::PlayTouchEffect(Vec2 screenPosition) {
    if (!touchEffect)
        throw std::runtime_error("There is no touchEffect.");
    const Vec3 place = uiCamera->ScreenToWorld({screenPosition, 0});
    Object& effect = touchEffect->Instantiate(&Owner());
    effect.SetPosition(place);
    // Zeroes the local depth so that the copy lies in its parent's plane, whatever depth the
    // camera gave. It has to follow SetPosition, which sets all three coordinates.
    effect.SetLocalPosition({Vec2{effect.LocalPosition()}, 0});
}

void TouchEffect::OnUpdate() {
    const auto touches = Input::Current().Touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began)
        PlayTouchEffect(touches.front().position);
}

} // namespace Nimbra
