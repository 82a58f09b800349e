/*
 * Declares the interface through which events, user details and session settings reach an
 * analytics service, along with the possible results of its dependency check.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/EnumNames.h"

#include <chrono>
#include <string>

namespace Services {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableOutdated,
    UnavailableOther
};

constexpr auto NamesOf(DependencyStatus) {
    // Names are matched by position, so they must keep the order of the enumerators above.
    return Engine::NamesInOrder<DependencyStatus>("Available", "UnavailableDisabled", "UnavailableMissing",
                                                  "UnavailableOutdated", "UnavailableOther");
}

/// Collects what players do in the game.
class AppAnalytics {
public:
    struct Parameter {
        // Both parts are text, so a number has to be formatted before it is logged.
        std::string name;
        std::string value;
    };

    virtual ~AppAnalytics() = default;

    // The status arrives through the task, so a caller has to wait for it before acting on the
    // result.
    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// A pause longer than this begins a new session.
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
};

} // namespace Services
