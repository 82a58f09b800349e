/*
 * Asks the shared `BannerAdManager` to hide its advertisement once, when the component starts in
 * its scene.
 */
#include "Nimbra/Demo/BannerHider.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<BannerHider> BannerHiderType;
}

void BannerHider::OnStart() {
    BannerAdManager::Instance()->HideAd();
}

} // namespace Nimbra
