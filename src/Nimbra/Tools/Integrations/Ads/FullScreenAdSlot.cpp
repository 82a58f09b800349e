#include "Nimbra/Tools/Integrations/Ads/FullScreenAdSlot.h"

#include "Engine/Core/Guard.h"
#include "Nimbra/Tools/Integrations/Ads/AdEvents.h"
#include "Nimbra/Tools/Integrations/IfAlive.h"

#include <utility>

namespace Nimbra {

using namespace Engine;
using namespace Services;

FullScreenAdSlot::FullScreenAdSlot(Entity& component, FullScreenFormat adFormat, std::string adUnitId)
    : manager(component), format(adFormat), _adUnitId(std::move(adUnitId)) {
    const bool rewarded = format == FullScreenFormat::Rewarded;
    formatName = rewarded ? "rewarded" : "interstitial";
    title = rewarded ? "Rewarded" : "Interstitial";
    subject = rewarded ? "Rewarded ad" : "Interstitial ad";
}

void FullScreenAdSlot::LoadAd() {
    DestroyAd();
    Log::Info("Loading {0} ad.", formatName);
    Provided<AdNetwork>().Load(format, _adUnitId,
                               IfAlive(manager, std::bind_front(&FullScreenAdSlot::OnLoadEnded, this)));
}

void FullScreenAdSlot::DestroyAd() {
    if (!_ad)
        return;
    Log::Info("Destroying {0} ad.", formatName);
    std::exchange(_ad, nullptr)->Destroy();
}

EventValues FullScreenAdSlot::GetEventValues(const FullScreenAd* ad) const {
    EventValues values = AdEvents::Values(formatName, _adUnitId, GetAdSource(ad));
    values.emplace_back("reason", _reason);
    return values;
}

std::string FullScreenAdSlot::GetAdSource(const FullScreenAd* ad) const {
    return AdEvents::Source(ad, subject);
}

void FullScreenAdSlot::Show(FullScreenAd::RewardCallback onReward, std::function<void()> onQuit, std::string reason) {
    _reason = std::move(reason);
    if (!IsAdLoaded()) {
        Log::Error("{0} is not ready yet.", subject);
        AdEvents::Send("ad_show_failed", GetEventValues(_ad.get()));
        if (onQuit)
            onQuit();
        return;
    }
    Log::Info("Showing {0} ad.", formatName);
    AdEvents::Send("ad_show", GetEventValues(_ad.get()));
    _onQuitCallback = std::move(onQuit);
    _rewardEarned = false;
    const auto shown = _ad; // A show that fails at once lets go of `_ad`.
    shown->Show(IfAlive(
        manager, [this, onReward = std::move(onReward)](const Reward& reward) { GrantReward(reward, onReward); }));
}

void FullScreenAdSlot::OnLoadEnded(std::shared_ptr<FullScreenAd> ad, const AdNetwork::Error& error) {
    if (error) {
        Log::Error("{0} failed to load an ad with error : {1}", subject, *error);
        AdEvents::Send("ad_load_failed", AdEvents::Values(formatName, _adUnitId, std::nullopt), {{"error", *error}});
    } else if (ad) {
        Log::Info("{0} loaded with response : {1}", subject, AdEvents::ResponseText(*ad));
        AdEvents::Send("ad_loaded", AdEvents::Values(formatName, _adUnitId, GetAdSource(ad.get())));
        _ad = std::move(ad);
        RegisterEventHandlers(*_ad);
    } else {
        Log::Error("Unexpected error: {0} load event fired with null ad and null error.", title);
        AdEvents::Send("ad_load_failed", AdEvents::Values(formatName, _adUnitId, std::nullopt));
    }
}

void FullScreenAdSlot::RegisterEventHandlers(FullScreenAd& ad) {
    AdEvents::Report(ad, manager, subject, [this, &ad] { return GetEventValues(&ad); });
    ad.fullScreenContentClosed.ConnectForGood(IfAlive(manager, [this] { EndShow(!_rewardEarned); }));
    ad.fullScreenContentFailed.ConnectForGood(IfAlive(manager, [this, &ad](const std::string& error) {
        Log::Error("{0} failed to open full screen content with error : {1}", subject, error);
        AdEvents::Send("ad_full_screen_content_failed", GetEventValues(&ad), {{"error", error}});
        EndShow(true);
    }));
}

void FullScreenAdSlot::GrantReward(const Reward& reward, const FullScreenAd::RewardCallback& onReward) {
    Log::Info("Rewarded ad granted a reward: {0} {1}", reward.amount, reward.type);
    AdEvents::Send("ad_reward_earned", GetEventValues(_ad.get()));
    if (onReward)
        Guard([&] { onReward(reward); });
    _rewardEarned = true;
}

void FullScreenAdSlot::EndShow(bool withoutReward) {
    LoadAd();
    if (const auto onQuit = std::exchange(_onQuitCallback, nullptr); onQuit && withoutReward)
        Guard(onQuit);
    _reason.clear();
    _rewardEarned = false;
}

} // namespace Nimbra
