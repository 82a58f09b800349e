#include "Desktop/Video.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <fmt/core.h>

#include <csignal>
#include <stdexcept>
#include <string_view>

namespace Desktop {

Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER can still ask for that one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns SIGINT and SIGTERM into a quit event, but passes over one that a shell has set to be ignored.
    std::signal(SIGINT, SIG_DFL);
    // A broken GL driver raises an X error, which would end the program before it can say what is wrong.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(
            fmt::format("There is no display to open the game's window on ({0}).", SDL_GetError()));
}

Video::~Video() {
    SDL_Quit();
}

bool Video::IsOnScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view{driver} != "offscreen" && std::string_view{driver} != "dummy";
}

} // namespace Desktop
