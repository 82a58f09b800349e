/*
 * Claims a folder with a lock on its open descriptor, which the system drops when the process
 * ends, even by a crash.
 */
#include "Engine/Storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // An error from making the folder comes first, as the likelier cause of the failed open.
        throw std::system_error(error ? error : std::error_code{errno, std::generic_category()},
                                "The data folder " + folder.string() + " cannot be used");
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("Another copy of the game is using the data folder " + folder.string() + ".");
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor also gives up the lock.
    close(descriptor);
}

} // namespace Engine
