#include "Nimbra/Tools/Integrations/AnalyticsManager.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/AnalyticsServiceManager.h"
#include "Nimbra/Tools/Integrations/AttributionManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<AnalyticsManager> AnalyticsManagerType;
}

void AnalyticsManager::SendEvent(const std::string& eventName, const Services::EventValues& eventValues) {
    Engine::Provided<Services::Attribution>().SendEvent(eventName, eventValues);
    AnalyticsServiceManager::Instance()->LogEvent(eventName, eventValues);
}

void AnalyticsManager::SetUserId(const std::string& userId) {
    Engine::Provided<Services::Attribution>().SetCustomerUserId(userId);
    AnalyticsServiceManager::Instance()->SetUserId(userId);
}

void AnalyticsManager::SetUserProperty(const std::string& property, const std::string& value) {
    AnalyticsServiceManager::Instance()->SetUserProperty(property, value);
}

bool AnalyticsManager::IsInitialized() const {
    return AnalyticsServiceManager::Instance()->IsInitialized() && AttributionManager::Instance()->IsInitialized();
}

} // namespace Nimbra
