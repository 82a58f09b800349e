#pragma once

#include "Baker/Core/Files.h"

#include <map>
#include <mutex>

namespace Baker {

/// The folder of sources, with the fingerprints that its files have during one bake.
class Sources {
public:
    explicit Sources(Path root) : root(std::move(root)) {}

    /// An absolute path, such as that of a package's file, stays as it is.
    Path Locate(const Path& source) const { return root / source; }

    /// Covers a file's bytes, or the names in a folder. It is 0 for something that does not exist.
    std::uint64_t FingerprintOf(const Path& source);

private:
    Path root;
    std::mutex mutex;
    std::map<Path, std::uint64_t> fingerprints;
};

} // namespace Baker
