#pragma once

#include <filesystem>

namespace Engine {

/// Makes a folder and claims it for this process. A second copy of the game would overwrite the first one's progress.
class FolderLock {
public:
    /// Throws when the folder cannot be made or is claimed already.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

} // namespace Engine
