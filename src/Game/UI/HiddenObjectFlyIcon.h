#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Tween;
} // namespace Engine

namespace Game {

struct ItemFoundEvent;

/// The picture of a find, which jumps out of the scene and flies into its cell of the list.
class HiddenObjectFlyIcon : public Engine::Component {
public:
    static void Describe(Engine::Schema<HiddenObjectFlyIcon>& schema);

    /// How a flight ends.
    enum class Arrival {
        Landing,  ///< On the end, as large as it flew.
        IntoEdge, ///< The end is on an edge: down onto it from above, shrinking away, with none of it beneath the edge.
    };

    void Setup(const ItemFoundEvent& e, Engine::Vec3 endPos, Arrival arrival);
    /// How large a hidden object is on the screen at this zoom.
    static Engine::Vec2 GetHideenObjectSizeInPixel();

private:
    float FinalScale() const;
    Engine::Tween DropInto(Engine::Vec3 from, Engine::Vec3 edge);
    void OnComplete() const;

    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::RectTransform> rect;
    float jumpDuration = 0.3F;
    float jumpHeight = 5; ///< World units of the HUD's camera.
    float flyDuration = 0.5F;
    float finalWidth = 100; ///< Canvas units.
};

} // namespace Game
