#pragma once

#include "Engine/Async/Task.h"

#include <map>
#include <string>

namespace Services {

/// Settings that can be changed without a new build.
class RemoteConfig {
public:
    /// What the service may choose a configuration by.
    using Attributes = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    virtual Engine::Task<> Fetch(const Attributes& user, const Attributes& app) = 0;
    /// The whole configuration; empty when there is none.
    virtual std::string JsonText() const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
};

} // namespace Services
