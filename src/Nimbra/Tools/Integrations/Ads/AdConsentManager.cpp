#include "Nimbra/Tools/Integrations/Ads/AdConsentManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/Ads/AdvertisingManager.h"
#include "Nimbra/Tools/Integrations/IfAlive.h"

namespace Nimbra {

using namespace Engine;
using namespace Services;

namespace {
const ComponentType<AdConsentManager> AdConsentManagerType;
}

bool AdConsentManager::CanRequestAds() const {
    const ConsentStatus status = Provided<Consent>().Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void AdConsentManager::GatherConsent(Completion onComplete) {
    Log::Info("Gathering consent.");
    const Consent::Request request{.underAgeOfConsent = false,
                                   .debugGeography = Consent::DebugGeography::Disabled,
                                   .testDeviceHashedIds = AdvertisingManager::TestDeviceIds()};
    const Completion complete = FollowedByErrorPopup(std::move(onComplete));
    Provided<Consent>().Update(request, IfAlive(*this, [this, complete](const std::optional<std::string>& error) {
                                   if (!error)
                                       Log::Info("Consent information updated.");
                                   if (error || CanRequestAds())
                                       complete(error);
                                   else
                                       Provided<Consent>().LoadAndShowFormIfRequired(complete);
                               }));
}

void AdConsentManager::ShowPrivacyOptionsForm(Completion onComplete) {
    Log::Info("Showing privacy options form.");
    Provided<Consent>().LoadAndShowFormIfRequired(FollowedByErrorPopup(std::move(onComplete)));
}

AdConsentManager::Completion AdConsentManager::FollowedByErrorPopup(Completion onComplete) {
    return IfAlive(*this, [this, onComplete = std::move(onComplete)](const std::optional<std::string>& message) {
        if (onComplete)
            onComplete(message);
        UpdateErrorPopup(message);
    });
}

} // namespace Nimbra
