/*
 * Makes a uniquely named folder in the system's temporary folder and deletes it on destruction.
 */
#include "Baker/Core/ScratchFolder.h"

#include <cstdlib>

namespace Baker {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tuckaway-bake-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make the folder " + pattern);
    folder = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace Baker
