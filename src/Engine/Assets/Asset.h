#pragma once

#include <memory>
#include <string>

namespace Engine {

class Json;

/// Something loaded from the content folder. It is shared and stays valid for as long as anybody holds it.
template <class T>
using Asset = std::shared_ptr<const T>;

/// A file of the content folder.
struct AssetFile {
    /// The file's name without folders and ending.
    std::string Name() const;
    /// The whole file. Safe on any thread.
    std::string Read() const;
    Json ReadJson() const;

    std::string path; ///< Beneath the content folder.
    std::string fullPath;
};

/// Any file, as it is. Its address is its whole path, less a ".json" ending.
struct TextAsset {
    static constexpr std::string_view Folder{};

    explicit TextAsset(const AssetFile& file) : name(file.Name()), path(file.path), text(file.Read()) {}

    std::string name;
    std::string path;
    std::string text;
};

} // namespace Engine
