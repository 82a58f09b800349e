/*
 * Shows a full-screen card once and turns its closing into a reward and events. The callback given
 * to the card holds the advertisement, so it lives on while the card is open.
 */
#include "Services/Local/Ads/HouseFullScreenAd.h"

#include "Engine/Async/Later.h"
#include "Engine/Scene/Object.h"
#include "Services/Local/Ads/ServiceScreen.h"

namespace Services {

void HouseFullScreenAd::Show(RewardCallback onReward) {
    const auto self = shared_from_this();
    const auto onClosed = [self, onReward = std::move(onReward)](bool watched) {
        if (watched && onReward)
            onReward({"reward", 1});
        self->fullScreenContentClosed.Emit();
    };
    try {
        // Marked as used before the card opens, so an attempt that fails uses it up too.
        if (std::exchange(spent, true))
            throw std::runtime_error("The advertisement has been used.");
        card = ServiceScreen::Open(format == FullScreenFormat::Rewarded ? "Rewarded" : "Interstitial", onClosed);
    } catch (const std::runtime_error& error) {
        // Reported later, so that `Show` has returned before a listener hears of the failure.
        return Engine::Later(
            [self, message = std::string{error.what()}] { self->fullScreenContentFailed.Emit(message); });
    }
    fullScreenContentOpened.Emit();
    impressionRecorded.Emit();
}

void HouseFullScreenAd::Destroy() {
    spent = true;
    // This doesn't pass through the card's `Close`, so neither the reward nor the closed event
    // follows from it.
    if (card)
        card->Owner().Destroy();
}

} // namespace Services
