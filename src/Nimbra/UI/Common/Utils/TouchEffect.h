#pragma once

#include "Engine/Cameras/Camera.h"
#include "Engine/Scene/Template.h"

namespace Nimbra {

/// Puts a copy of a template where the first finger comes down. The copy must remove itself.
class TouchEffect : public Engine::Component {
public:
    static void Describe(Engine::Schema<TouchEffect>& schema);

    void PlayTouchEffect(Engine::Vec2 screenPosition);

private:
    void OnUpdate() override;

    Engine::Handle<Engine::Camera> uiCamera;
    Engine::Asset<Engine::Template> touchEffect;
};

} // namespace Nimbra
