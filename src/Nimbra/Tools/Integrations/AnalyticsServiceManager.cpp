/*
 * Holds the app-analytics service back until its dependency check has passed. `OnStart` asks for
 * the check, and an `Available` answer leads to `InitializeAnalyticsService`, which sets the
 * service up and then raises `initialized`. The forwarding methods look at that flag on each call,
 * and nothing is queued for later.
 */
#include "Nimbra/Tools/Integrations/AnalyticsServiceManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/IfAlive.h"

namespace Nimbra {

using namespace Engine;
using Services::AppAnalytics;
using Services::DependencyStatus;

namespace {
const ComponentType<AnalyticsServiceManager> AnalyticsServiceManagerType;

constexpr std::chrono::minutes SessionTimeout{30};
} // namespace

// Gives one parameter for each entry, in the container's own order. No entries give an empty list,
// so an event without values is still logged.
std::vector<AppAnalytics::Parameter>
AnalyticsServiceManager::ConvertValuesToParameter(const Services::EventValues& eventData) {
    std::vector<AppAnalytics::Parameter> parameters;
    parameters.reserve(eventData.size());
    for (const auto& [key, value] : eventData)
        parameters.push_back({key, value});
    return parameters;
}

void AnalyticsServiceManager::LogEvent(const std::string& eventName, const Services::EventValues& eventValues) const {
    if (initialized)
        Provided<AppAnalytics>().LogEvent(eventName, ConvertValuesToParameter(eventValues));
}

void AnalyticsServiceManager::SetUserId(const std::string& userId) const {
    if (initialized)
        Provided<AppAnalytics>().SetUserId(userId);
}

void AnalyticsServiceManager::SetUserProperty(const std::string& property, const std::string& value) const {
    if (initialized)
        Provided<AppAnalytics>().SetUserProperty(property, value);
}

void AnalyticsServiceManager::OnStart() {
    // The answer comes later, perhaps after this component is gone. `IfAlive` then skips the
    // lambda, which would otherwise write through a dangling `this`.
    Provided<AppAnalytics>().CheckAndFixDependencies().Then(IfAlive(*this, [this](const Task<DependencyStatus>& check) {
        _dependencyStatus = check.Result();
        if (_dependencyStatus == DependencyStatus::Available)
            InitializeAnalyticsService();
        else
            Log::Error("Could not resolve the analytics service's dependencies: {0}", NameOf(_dependencyStatus));
    }));
}

void AnalyticsServiceManager::InitializeAnalyticsService() {
    auto& service = Provided<AppAnalytics>();
    service.SetCollectionEnabled(true);
    service.SetSessionTimeout(SessionTimeout);
    // Raised last, so that no event passes before collection and the session timeout are set.
    initialized = true;
}

} // namespace Nimbra
