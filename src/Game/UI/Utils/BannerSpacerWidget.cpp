/*
 * Compares the root panel's height with the last one handled on each update. On a change, once a
 * banner is loaded, it sets the spacer's height and has the layout rebuilt.
 */
#include "Game/UI/Utils/BannerSpacerWidget.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Nimbra/Tools/Common/Extension/SceneNodeExtensions.h"
#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<BannerSpacerWidget> BannerSpacerWidgetType;
} // namespace

void BannerSpacerWidget::Describe(Schema<BannerSpacerWidget>& schema) {
    schema.Field("root", &BannerSpacerWidget::root)
        .Field("self", &BannerSpacerWidget::self)
        .Field("rootCanvas", &BannerSpacerWidget::rootCanvas)
        .Field("paddingPixels", &BannerSpacerWidget::paddingPixels);
}

void BannerSpacerWidget::OnUpdate() {
    const BannerAdManager& banner = *BannerAdManager::Instance();
    // lastHeight is left alone until a banner is loaded, so a height that was seen earlier still
    // counts as new afterwards.
    if (!banner.IsBannerLoaded() || root->Height() == lastHeight)
        return;
    lastHeight = root->Height();
    if (banner.GetBannerHeight() > 0 || !banner.GetBannerVisible())
        Resize(banner.GetBannerHeight());
}

void BannerSpacerWidget::Resize(float bannerHeight) const {
    // The gap between the bottom edges of canvas and panel, with both measured from their centres.
    // A canvas of 1920 and a panel of 1800 at y 10 leave 10 + 60 = 70.
    const float roomBelow = root->Owner().LocalPosition().y + (rootCanvas->Rectangle().Height() - root->Height()) / 2;
    // With that gap of 70 and a padding of 30, a banner of 100 needs 60 more; one of 30 gives -10,
    // which becomes 0.
    self->SetHeight(std::max(0.0F, bannerHeight + static_cast<float>(paddingPixels) - roomBelow));
    // The inner layout goes first, so that the parent arranges children that are already rebuilt.
    SceneNodeExtensions::ForceRebuildLayout(Owner());
    if (Object* parent = Owner().Parent())
        SceneNodeExtensions::ForceRebuildLayout(*parent);
}

} // namespace Game
