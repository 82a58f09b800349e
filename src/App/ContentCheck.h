#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace App {

/// Loads the content as the game would, without a window or the player's data, and gives a line for each fault.
std::vector<std::string> FindContentFaults(const std::filesystem::path& contentFolder);

} // namespace App
