#pragma once

#include "Engine/Platform/WallClock.h"
#include "Services/AppAnalytics.h"
#include "Services/Local/EventFile.h"

#include <map>

namespace Services {

/// Writes the events to "analytics.jsonl", each with the start of its session and what is known of the user.
class LocalAppAnalytics : public AppAnalytics {
public:
    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionTimeout(std::chrono::seconds timeout) override { sessionTimeout = timeout; }

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserId(const std::string& id) override { context["userId"] = id; }
    void SetUserProperty(const std::string& property, const std::string& value) override {
        context["user." + property] = value;
    }

private:
    EventFile file{"analytics.jsonl"};
    std::map<std::string, std::string> context;
    std::chrono::seconds sessionTimeout{0};
    std::optional<Engine::DateTime> lastEvent;
    bool collecting = false;
};

} // namespace Services
