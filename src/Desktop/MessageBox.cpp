#include "Desktop/MessageBox.h"

#include "Desktop/Video.h"
#include "Engine/Core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Desktop {

namespace {

/// SDL's box breaks lines only where the text does, so a long sentence would make it wider than the screen.
std::string Wrapped(std::string_view text) {
    constexpr std::size_t Width = 72; // Characters.
    std::string wrapped;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (start > 0) {
            const std::size_t newline = wrapped.rfind('\n');
            const std::size_t line = wrapped.size() - (newline == std::string::npos ? 0 : newline + 1);
            wrapped += line + 1 + word.size() > Width ? '\n' : ' ';
        }
        wrapped += word;
        start = end + 1;
    }
    return wrapped;
}

} // namespace

bool ShowMessageBox(const std::string& title, const std::string& message) {
    std::string problem;
    try {
        const Video video;
        // On a driver that shows nothing SDL would still try a dialog program of the desktop.
        if (!Video::IsOnScreen())
            return false;
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr) == 0)
            return true;
        problem = SDL_GetError();
    } catch (const std::runtime_error& error) {
        problem = error.what();
    }
    Engine::Log::Warning("that cannot be shown in a box: {0}", problem);
    return false;
}

} // namespace Desktop
