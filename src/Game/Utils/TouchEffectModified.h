#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
class Template;
} // namespace Engine

namespace Game {

/// Shows an effect at every tap on the scene. The effect removes itself.
class TouchEffectModified : public Engine::Component {
public:
    static void Describe(Engine::Schema<TouchEffectModified>& schema);

private:
    void OnEnable() override;
    void OnTap(Engine::Vec2 screenPos) const;

    Engine::Handle<Engine::Camera> uiCamera;
    Engine::Asset<Engine::Template> touchEffect;
};

} // namespace Game
