#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Services {

/// The folder "services" in the player's data folder, where the local services keep their files.
namespace ServiceFolder {

/// Makes the folder when it is missing.
std::filesystem::path PathOf(std::string_view file);

/// Nothing when there is no such file. One that cannot be read throws.
std::optional<std::string> Read(std::string_view file);
/// Replaces the file as a whole, or throws and leaves it as it was.
void Write(std::string_view file, std::string_view text);

} // namespace ServiceFolder

} // namespace Services
