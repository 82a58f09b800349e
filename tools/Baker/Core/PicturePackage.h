#pragma once

#include "Baker/Core/Files.h"

#include <map>
#include <mutex>

namespace Baker {

/// Where a file of one of the npm packages is.
Path NodeModule(const Path& file);

/// The vector pictures of the picture package. Its large file is parsed only if a picture is asked for.
class PicturePackage {
public:
    static Path File();

    /// Takes a picture's name or alias, and throws for an unknown one.
    std::string Document(const std::string& name);

private:
    void Load();

    std::mutex mutex;
    std::map<std::string, std::string> bodies;
};

} // namespace Baker
