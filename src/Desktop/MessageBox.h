#pragma once

#include <string>

namespace Desktop {

/// Shows a sentence in a box of the desktop's own, which needs no window of the game, and returns once the player has
/// closed it. Where it cannot be shown it returns false at once, and the log says why, unless SDL_VIDEODRIVER asks for
/// a driver that shows nothing.
bool ShowMessageBox(const std::string& title, const std::string& message);

} // namespace Desktop
