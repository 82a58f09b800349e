/*
 * Sets up the attribution service from the fields that `Describe` exposes, starts it, and takes
 * its callbacks. Data that arrives is logged through the service and then passed to its
 * `ParseCallback`, while errors are just logged.
 */
#include "Nimbra/Tools/Integrations/AttributionManager.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;
using Services::Attribution;

namespace {
const ComponentType<AttributionManager> AttributionManagerType;
}

void AttributionManager::Describe(Schema<AttributionManager>& schema) {
    schema.Field("devKey", &AttributionManager::devKey)
        .Field("appID", &AttributionManager::appID)
        .Field("isDebug", &AttributionManager::isDebug)
        .Field("getConversionData", &AttributionManager::getConversionData);
}

void AttributionManager::OnStart() {
    // Stays empty unless conversion data is wanted, and the service is then given no listener to
    // report to.
    Handle<ConversionDataListener> listener;
    if (getConversionData)
        listener = {*this, *this};

    auto& service = Provided<Attribution>();
    service.SetDebug(isDebug);
    service.Initialize(devKey, appID, listener);
    service.Start();
    // Says that the calls above have returned, not that conversion data has arrived: that comes
    // separately, through the callbacks below.
    initialized = true;
}

void AttributionManager::onConversionDataSuccess(const std::string& conversionData) {
    Provided<Attribution>().Log("didReceiveConversionData", conversionData);
    Provided<Attribution>().ParseCallback(conversionData);
}

void AttributionManager::onConversionDataFail(const std::string& error) {
    Provided<Attribution>().Log("didReceiveConversionDataWithError", error);
}

// Handled like conversion data, but logged under its own name, so that the two can be told apart
// in the log.
void AttributionManager::onAppOpenAttribution(const std::string& attributionData) {
    Provided<Attribution>().Log("onAppOpenAttribution", attributionData);
    Provided<Attribution>().ParseCallback(attributionData);
}

void AttributionManager::onAppOpenAttributionFailure(const std::string& error) {
    Provided<Attribution>().Log("onAppOpenAttributionFailure", error);
}

} // namespace Nimbra
