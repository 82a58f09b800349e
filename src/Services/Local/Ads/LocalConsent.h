#pragma once

#include "Services/Consent.h"

namespace Services {

/// Asks every player, with the template "Online/ConsentForm". A yes is kept for good, as the file "consent".
class LocalConsent : public Consent {
public:
    ConsentStatus Status() const override;
    void Update(const Request& request, Callback onUpdated) override;
    void LoadAndShowFormIfRequired(Callback onDismissed) override;

private:
    ConsentStatus withoutAnswer = ConsentStatus::Unknown;
};

} // namespace Services
