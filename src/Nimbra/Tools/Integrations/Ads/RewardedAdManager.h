#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Nimbra/Tools/Integrations/Ads/FullScreenAdSlot.h"

namespace Nimbra {

/// Shows the advertisements that the player watches for a reward.
class RewardedAdManager : public SceneSingletonBase<RewardedAdManager>, public FullScreenAdSlot {
public:
    RewardedAdManager();

    /// Either callback may be empty. `onQuitCallback` runs when the attempt ends and no reward has been granted: at
    /// once if no advertisement is ready.
    void ShowAd(std::function<void(const Services::Reward&)> userRewardEarnedCallback,
                std::function<void()> onQuitCallback, std::string reason);
};

} // namespace Nimbra
