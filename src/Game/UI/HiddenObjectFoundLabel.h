#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Game {

struct ItemFoundEvent;

/// Names a find and its kind's new count. It stays over the place of the find, however the view moves.
class HiddenObjectFoundLabel : public Engine::Component {
public:
    static void Describe(Engine::Schema<HiddenObjectFoundLabel>& schema);

    /// The label removes itself after `delay` seconds.
    void Setup(const ItemFoundEvent& e, float delay);
    void UpdatePosition() const;

private:
    void OnUpdate() override;

    Engine::Handle<Engine::Text> title;
    Engine::Handle<Engine::Text> cnt;
    float yOffset = 1; ///< World units of the level.
    bool initialized = false;
    float countdown = 0;
    Engine::Vec3 worldPos{0};
};

} // namespace Game
