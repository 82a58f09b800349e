#pragma once

#include "Engine/Async/Task.h"

#include <string>

namespace Services {

/// The player's own pictures, outside the game.
class Gallery {
public:
    virtual ~Gallery() = default;

    /// Never replaces a picture: a name that is taken gets a number. The task fails when nothing was saved.
    virtual Engine::Task<> SaveImage(std::string png, const std::string& album, const std::string& fileName) = 0;
};

} // namespace Services
