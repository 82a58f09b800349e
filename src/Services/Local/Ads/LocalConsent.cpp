/*
 * Works out whether the player still has to be asked for consent, and shows the form if so.
 * `Update` has to succeed before the form can appear, since the status is `Unknown` until then.
 * Only a yes is written to disk.
 */
#include "Services/Local/Ads/LocalConsent.h"

#include "Services/Local/Ads/ServiceScreen.h"
#include "Services/Local/Reachability.h"
#include "Services/Local/ServiceFolder.h"

namespace Services {

namespace {
constexpr std::string_view ConsentFile = "consent";
}

ConsentStatus LocalConsent::Status() const {
    // A stored yes outranks whatever `Update` found, even for a player who is exempt.
    return ServiceFolder::Read(ConsentFile) ? ConsentStatus::Obtained : withoutAnswer;
}

void LocalConsent::Update(const Request& request, Callback onUpdated) {
    const bool exempt = request.underAgeOfConsent || request.debugGeography == DebugGeography::Unregulated;
    Engine::Later([this, exempt, onUpdated = std::move(onUpdated), reachable = IsReachable()] {
        if (!reachable)
            return onUpdated(UnreachableMessage);
        withoutAnswer = exempt ? ConsentStatus::NotRequired : ConsentStatus::Required;
        onUpdated({});
    });
}

void LocalConsent::LoadAndShowFormIfRequired(Callback onDismissed) {
    Engine::Later([this, onDismissed = std::move(onDismissed), reachable = IsReachable()] {
        // Tested before reachability, so a player who needn't be asked gets no error when offline.
        if (Status() != ConsentStatus::Required)
            return onDismissed({});
        if (!reachable)
            return onDismissed(UnreachableMessage);
        // After a refusal nothing is stored and the status stays `Required`, so the next call
        // shows the form again.
        ServiceScreen::Open("ConsentForm", [onDismissed](bool agreed) {
            try {
                if (agreed)
                    ServiceFolder::Write(ConsentFile, "obtained\n");
            } catch (const std::runtime_error& error) {
                return onDismissed(error.what());
            }
            onDismissed({});
        });
    });
}

} // namespace Services
