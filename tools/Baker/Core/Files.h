#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Baker {

using Path = std::filesystem::path;

/// Throws if the file cannot be read.
std::string ReadFile(const Path& file);

/// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const Path& file, std::string_view bytes);

/// The files beneath a folder, relative to it and sorted. Hidden files, such as editors leave, are passed over.
std::vector<Path> ListFiles(const Path& folder);

/// Tells whether bytes have changed. It may differ between machines, so nothing baked may depend on it.
std::uint64_t Fingerprint(std::string_view bytes);

} // namespace Baker
