#pragma once

#include "Engine/Async/Task.h"

#include <string>

namespace Services {

/// What has to be running before the player can sign in.
class ServicesCore {
public:
    struct Options {
        std::string environment;
    };

    virtual ~ServicesCore() = default;

    virtual Engine::Task<> Initialize(const Options& options) = 0;
};

} // namespace Services
