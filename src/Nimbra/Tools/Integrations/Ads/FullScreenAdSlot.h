#pragma once

#include "Engine/Core/Handle.h"
#include "Services/AdNetwork.h"
#include "Services/EventValues.h"

namespace Nimbra {

/// The body of the interstitial and the rewarded manager. It holds one advertisement ready, shows it, reports its
/// events and loads the next. Only the end of a show starts another load, so a failed one is never repeated.
class FullScreenAdSlot {
public:
    void LoadAd();
    void DestroyAd();
    bool IsAdLoaded() const { return _ad && _ad->CanShow(); }

    Services::EventValues GetEventValues(const Services::FullScreenAd* ad) const;
    std::string GetAdSource(const Services::FullScreenAd* ad) const;

protected:
    /// `component` is the manager that this is a part of.
    FullScreenAdSlot(Engine::Entity& component, Services::FullScreenFormat adFormat, std::string adUnitId);

    void Show(Services::FullScreenAd::RewardCallback onReward, std::function<void()> onQuit, std::string reason);

private:
    void OnLoadEnded(std::shared_ptr<Services::FullScreenAd> ad, const Services::AdNetwork::Error& error);
    void RegisterEventHandlers(Services::FullScreenAd& ad);
    void GrantReward(const Services::Reward& reward, const Services::FullScreenAd::RewardCallback& onReward);
    void EndShow(bool withoutReward);

    Engine::Entity& manager;
    Services::FullScreenFormat format;
    std::string_view formatName; ///< As analytics has it.
    std::string_view title;      ///< As the log has it.
    std::string_view subject;

    std::string _adUnitId;
    std::shared_ptr<Services::FullScreenAd> _ad;
    std::function<void()> _onQuitCallback;
    std::string _reason;
    bool _rewardEarned = false;
};

} // namespace Nimbra
