#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Services/Attribution.h"

namespace Nimbra {

/// Starts the attribution service and listens to its conversion data.
class AttributionManager : public SceneSingletonBase<AttributionManager>, public Services::ConversionDataListener {
public:
    static void Describe(Engine::Schema<AttributionManager>& schema);

    bool IsInitialized() const { return initialized; }

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void OnStart() override;

    std::string devKey; ///< A secret: keep it out of the log.
    std::string appID;
    bool isDebug = false;
    bool getConversionData = false;
    bool initialized = false;
};

} // namespace Nimbra
