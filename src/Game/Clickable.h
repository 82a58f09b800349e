#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Game {

/// Something in the scene that a tap can hit.
class Clickable : public Engine::Component {
public:
    static void Describe(Engine::Schema<Clickable>& schema);

    /// Raises `OnClicked` when it gives true.
    bool IsTouched(Engine::Vec2 screenPos);
    Engine::Collider& TapArea() const { return *collider; }

    Engine::Signal<> OnClicked;

private:
    Engine::Handle<Engine::Collider> collider;
};

} // namespace Game
