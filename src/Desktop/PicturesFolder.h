#pragma once

#include <filesystem>

namespace Desktop {

/// Where the user keeps pictures: as the environment says, else as the desktop's settings do, else "Pictures" at home.
std::filesystem::path PicturesFolder();

} // namespace Desktop
