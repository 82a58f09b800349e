#include "Desktop/MessageBox.h"

#include "Desktop/Video.h"

#include <SDL.h>

#include <stdexcept>

namespace Desktop {

bool ShowMessageBox(const std::string& title, const std::string& message) {
    try {
        const Video video;
        // On a driver that shows nothing SDL would still try a dialog program of the desktop.
        return Video::IsOnScreen() &&
               SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace Desktop
