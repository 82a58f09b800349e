#pragma once

#include "Engine/Core/Handle.h"
#include "Services/AdNetwork.h"

namespace Services {

class ServiceScreen;

/// A poster for our own game: the template "Online/Interstitial" or "Online/Rewarded". A reward is granted as the card
/// closes, so that the player sees what comes of it.
class HouseFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    HouseFullScreenAd(FullScreenFormat adFormat, AdResponse answer) : format(adFormat), response(std::move(answer)) {}

    std::optional<AdResponse> Response() const override { return response; }
    bool CanShow() const override { return !spent; }
    void Show(RewardCallback onReward) override;
    void Destroy() override;

private:
    FullScreenFormat format;
    AdResponse response;
    Engine::Handle<ServiceScreen> card;
    bool spent = false;
};

} // namespace Services
