#include "Nimbra/Tools/Integrations/Ads/InterstitialAdManager.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/OnlineSettings.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<InterstitialAdManager> InterstitialAdManagerType;
}

InterstitialAdManager::InterstitialAdManager()
    : FullScreenAdSlot(*this, Services::FullScreenFormat::Interstitial, OnlineSettings::Current().interstitialUnitId) {}

void InterstitialAdManager::ShowAd(std::function<void()> onQuitCallback, std::string reason) {
    Show({}, std::move(onQuitCallback), std::move(reason));
}

} // namespace Nimbra
