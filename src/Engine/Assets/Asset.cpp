/*
 * Loads a content file whole into memory and can parse those bytes as JSON.
 */
#include "Engine/Assets/Asset.h"

#include "Engine/Data/Json.h"

#include <filesystem>
#include <fstream>

namespace Engine {

std::string AssetFile::Name() const {
    return std::filesystem::path{path}.stem();
}

std::string AssetFile::Read() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(fullPath, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that shrank since its size was taken fails here too, while an empty file gives an
    // empty string.
    if (error || !std::ifstream{fullPath, std::ios::binary}.read(bytes.data(), std::ssize(bytes)))
        throw DataError(path + ": cannot be read");
    return bytes;
}

Json AssetFile::ReadJson() const {
    return Json::Parse(Read(), path);
}

} // namespace Engine
