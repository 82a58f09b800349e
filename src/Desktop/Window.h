#pragma once

#include "Desktop/Video.h"
#include "Engine/Graphics/Pixels.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace Desktop {

/// The game's window, with a current OpenGL ES 3 context.
class Window {
public:
    /// Without a size it is phone-shaped and fits the screen. Throws, with a message fit for the player, when there is
    /// no display or no OpenGL.
    Window(const std::string& title, std::optional<Engine::Size> size);

    /// Straight alpha.
    void SetIcon(Engine::Pixels icon);

    /// In the units of the desktop, in which mouse positions come too.
    Engine::Size DesktopSize() const;
    /// Larger than that on a dense screen.
    Engine::Size PixelSize() const;

    /// Puts what has been drawn on the screen.
    void Present();

private:
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace Desktop
