#pragma once

#include "Engine/Graphics/DrawList.h"

namespace Engine {
class Camera;
class Drawable;
} // namespace Engine

namespace Bench {

class GameRun;

/// The yardstick of a frame: what the scene draws, as it stands now, kept in flat lists sorted once. Each frame culls
/// them against the view and has them add their quads straight to a draw list for the renderer, with nothing of the
/// engine's frame around that: no updates, no grid, no sorting, no comparing with the last frame.
class BareLoop {
public:
    BareLoop();

    /// Draws what the cameras see from where they are now.
    void Frame(GameRun& game);

    std::size_t DrawableCount() const;
    const Engine::DrawList& List() const { return list; }

private:
    struct Entry {
        Engine::Drawable* drawable;
        std::optional<Engine::Rect> area;
    };

    struct View {
        const Engine::Camera* camera;
        std::vector<Entry> entries;
    };

    std::vector<View> views;
    Engine::DrawList list;
};

} // namespace Bench
