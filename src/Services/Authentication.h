#pragma once

#include "Engine/Async/Task.h"

#include <string>

namespace Services {

/// Gives the player an identity without asking for anything.
class Authentication {
public:
    virtual ~Authentication() = default;

    virtual bool IsSignedIn() const = 0;
    virtual Engine::Task<> SignInAnonymously() = 0;
    /// Empty until the player has signed in.
    virtual std::string PlayerId() const = 0;
};

} // namespace Services
