/*
 * Works out the owner's vertical span anew on every update, so it follows changes of both banner
 * and parent.
 */
#include "Nimbra/Tools/Integrations/Widget/KeepAboveBanner.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/RectTransform.h"
#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<KeepAboveBanner> KeepAboveBannerType;
}

void KeepAboveBanner::OnUpdate() {
    const Rect room = RectTransform::Of(*Owner().Parent()).LocalRect();
    const float banner = BannerAdManager::Instance()->GetBannerHeight();
    // For a parent from -500 to 500 and a banner of 100 this passes -400 and 900, which leaves the
    // top at 500.
    RectTransform::Of(Owner()).SetSpan(Vertical, room.min.y + banner, room.Height() - banner);
}

} // namespace Nimbra
