#include "Nimbra/Tools/Integrations/Ads/RewardedAdManager.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/OnlineSettings.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<RewardedAdManager> RewardedAdManagerType;
}

RewardedAdManager::RewardedAdManager()
    : FullScreenAdSlot(*this, Services::FullScreenFormat::Rewarded, OnlineSettings::Current().rewardedUnitId) {}

void RewardedAdManager::ShowAd(std::function<void(const Services::Reward&)> userRewardEarnedCallback,
                               std::function<void()> onQuitCallback, std::string reason) {
    Show(std::move(userRewardEarnedCallback), std::move(onQuitCallback), std::move(reason));
}

} // namespace Nimbra
