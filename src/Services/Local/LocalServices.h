#pragma once

#include <filesystem>

namespace Services {

/// Provides the local version of every service for this run. Call it before the scene is loaded; a service that is
/// provided afterwards takes the place of the local one.
void ProvideLocalServices(const std::filesystem::path& picturesFolder);

} // namespace Services
