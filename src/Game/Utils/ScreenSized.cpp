/*
 * On enabling and at each update, sets the owner's x and y scale to the main camera's orthographic
 * size divided by referenceSize, so 18 against 9 gives 2.
 */
#include "Game/Utils/ScreenSized.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/GameCamera.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<ScreenSized> ScreenSizedType;
} // namespace

void ScreenSized::Describe(Schema<ScreenSized>& schema) {
    schema.Field("referenceSize", &ScreenSized::referenceSize);
}

void ScreenSized::OnUpdate() {
    const float scale = GameCamera::Instance()->MainCamera().OrthographicSize() / referenceSize;
    Owner().SetLocalScale({scale, scale, 1});
}

} // namespace Game
