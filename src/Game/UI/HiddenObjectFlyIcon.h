#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Game {

struct ItemFoundEvent;

/// The picture of a find, which jumps out of the scene and flies into its cell of the list.
class HiddenObjectFlyIcon : public Engine::Component {
public:
    static void Describe(Engine::Schema<HiddenObjectFlyIcon>& schema);

    void Setup(const ItemFoundEvent& e, Engine::Vec3 endPos);
    /// How large a hidden object is on the screen at this zoom.
    static Engine::Vec2 GetHideenObjectSizeInPixel();

private:
    void OnComplete() const;

    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::RectTransform> rect;
    float jumpDuration = 0.3F;
    float jumpHeight = 5; ///< World units of the HUD's camera.
    float flyDuration = 0.5F;
    float finalWidth = 100; ///< Canvas units.
};

} // namespace Game
