#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Services/AppAnalytics.h"
#include "Services/EventValues.h"

namespace Nimbra {

/// Starts the app-analytics service and passes things on to it. What comes before it has started is dropped.
class AnalyticsServiceManager : public SceneSingletonBase<AnalyticsServiceManager> {
public:
    static std::vector<Services::AppAnalytics::Parameter>
    ConvertValuesToParameter(const Services::EventValues& eventData);

    bool IsInitialized() const { return initialized; }

    void LogEvent(const std::string& eventName, const Services::EventValues& eventValues) const;
    void SetUserId(const std::string& userId) const;
    void SetUserProperty(const std::string& property, const std::string& value) const;

private:
    void OnStart() override;
    void InitializeAnalyticsService();

    Services::DependencyStatus _dependencyStatus = Services::DependencyStatus::UnavailableOther;
    bool initialized = false;
};

} // namespace Nimbra
