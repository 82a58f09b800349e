#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Services/Consent.h"

namespace Nimbra {

/// Finds out whether advertisements may be requested, and shows the consent form when that takes one.
class AdConsentManager : public SceneSingletonBase<AdConsentManager> {
public:
    /// Gets the message of an error, or nothing. May be empty.
    using Completion = Services::Consent::Callback;

    bool CanRequestAds() const;

    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);

private:
    /// The place to tell the player of an error. This game has nothing to say there.
    void UpdateErrorPopup(const std::optional<std::string>& /*message*/) {}

    Completion FollowedByErrorPopup(Completion onComplete);
};

} // namespace Nimbra
