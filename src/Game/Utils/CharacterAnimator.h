#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Game {

/// Makes a character of the scenery walk and face the way that it travels, whatever moves it.
class CharacterAnimator : public Engine::Component {
public:
    static void Describe(Engine::Schema<CharacterAnimator>& schema);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Handle<Engine::Object> model; ///< Drawn facing left.
    bool isCharacterMoving = false;
    Engine::Handle<Engine::Animator> animator;
    Engine::Vec2 lastFramePos{0};
};

} // namespace Game
