#pragma once

#include "Desktop/Window.h"

#include <cstdlib>

namespace Tests {

/// A real window with a GL context that needs no display.
inline std::shared_ptr<Desktop::Window> OffScreenWindow(Engine::Size size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return std::make_shared<Desktop::Window>("Test", size);
}

} // namespace Tests
