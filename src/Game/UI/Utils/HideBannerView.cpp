/*
 * Hides the banner on enabling and shows it again on disabling, with one flag carrying the earlier
 * state between the two.
 */
#include "Game/UI/Utils/HideBannerView.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HideBannerView> HideBannerViewType;
} // namespace

void HideBannerView::OnEnable() {
    // Read before HideAd, which changes the very state that has to be remembered.
    isBannerViewVisibleWhenEnabled = BannerAdManager::Instance()->GetBannerVisible();
    if (isBannerViewVisibleWhenEnabled)
        BannerAdManager::Instance()->HideAd();
}

void HideBannerView::OnDisable() {
    // A banner that was already hidden at enabling is not this component's to bring back.
    if (!isBannerViewVisibleWhenEnabled)
        return;
    // There is no manager while the game quits.
    if (const auto banner = BannerAdManager::Instance())
        banner->ShowAd();
}

} // namespace Game
