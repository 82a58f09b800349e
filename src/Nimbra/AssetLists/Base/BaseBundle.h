#pragma once

#include <string>
#include <vector>

namespace Nimbra {

/// An authored list of assets that load together. Its address is its path in the content folder.
class BaseBundle {
public:
    static constexpr std::string_view Folder{};

    virtual ~BaseBundle() = default;

    /// Where an authoring tool gathers the list.
    virtual void Build() = 0;

    std::vector<std::string> folderPaths; ///< Where such a tool looks, beneath the root of the assets.
};

} // namespace Nimbra
