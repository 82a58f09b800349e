#pragma once

#include "Nimbra/Tools/Integrations/Ads/AdConsentManager.h"

namespace Nimbra {

/// Starts the advertising network once in a run, and loads the three formats when the online start-up is over.
class AdvertisingManager : public SceneSingletonBase<AdvertisingManager> {
public:
    static void Describe(Engine::Schema<AdvertisingManager>& schema);

    static const std::vector<std::string>& TestDeviceIds();

    /// Does nothing while the network is starting, or once it has.
    void InitializeAds();
    /// The same, once the player's consent is there.
    void InitializeAdsConsent();

    void OpenAdInspector();
    void OpenPrivacyOptions();

private:
    void OnStart() override;
    Engine::Routine LoadAds();

    Engine::Handle<AdConsentManager> _consentManager;
};

} // namespace Nimbra
