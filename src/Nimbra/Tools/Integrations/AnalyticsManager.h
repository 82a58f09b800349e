#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Services/EventValues.h"

namespace Nimbra {

/// The one entry for analytics events, which it hands to both back ends.
class AnalyticsManager : public SceneSingletonBase<AnalyticsManager> {
public:
    void SendEvent(const std::string& eventName, const Services::EventValues& eventValues);
    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& property, const std::string& value);

    /// Whether both back ends have started.
    bool IsInitialized() const;
};

} // namespace Nimbra
