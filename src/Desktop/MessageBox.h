#pragma once

#include <string>

namespace Desktop {

/// Shows a sentence in a box of the desktop's own, which needs no window of the game, and returns once the player has
/// closed it. Without a display to show it on it returns false at once.
bool ShowMessageBox(const std::string& title, const std::string& message);

} // namespace Desktop
