#pragma once

#include "Baker/Core/Files.h"

namespace Baker {

/// A new temporary folder, removed with all it holds when this goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    Path operator/(const Path& file) const { return folder / file; }

private:
    Path folder;
};

} // namespace Baker
