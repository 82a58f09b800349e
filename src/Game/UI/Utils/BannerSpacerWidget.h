#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Game {

/// Keeps a spacer as tall as the room that the banner needs and the layout does not already leave. It looks again only
/// when the height of the root panel changes.
class BannerSpacerWidget : public Engine::Component {
public:
    static void Describe(Engine::Schema<BannerSpacerWidget>& schema);

private:
    void OnUpdate() override;
    void Resize(float bannerHeight) const;

    Engine::Handle<Engine::RectTransform> root;
    Engine::Handle<Engine::RectTransform> self;
    Engine::Handle<Engine::Canvas> rootCanvas;
    int paddingPixels = 30;
    float lastHeight = 0;
};

} // namespace Game
