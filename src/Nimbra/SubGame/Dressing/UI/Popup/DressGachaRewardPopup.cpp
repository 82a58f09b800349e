/*
 * Shows the prize passed in the window's parameters, with an extra mark when the dress was owned
 * already. The draw is stored before this opens, so nothing here changes what the player owns.
 */
#include "Nimbra/SubGame/Dressing/UI/Popup/DressGachaRewardPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DressGachaRewardPopup> DressGachaRewardPopupType;
}

void DressGachaRewardPopup::Describe(Engine::Schema<DressGachaRewardPopup>& schema) {
    schema.Field("rewardImage", &DressGachaRewardPopup::rewardImage)
        .Field("duplicatedUI", &DressGachaRewardPopup::duplicatedUI);
}

void DressGachaRewardPopup::OnOpenWindow(const IWindowParams* windowParams) {
    BaseWindowBehaviour::OnOpenWindow(windowParams);
    const auto& prize = ParamsAs<DressGachaRewardPopupParam>(windowParams);
    const auto dress = DressingGameManager::Instance()->GetDressSprite(prize.id);
    rewardImage->SetSprite(dress);
    // Holds the full picture rather than the preview, until OnDisable lets it go.
    picture = Engine::TextureHold{dress->Full().texture};
    duplicatedUI->SetActive(prize.isDuplicated);
}

} // namespace Nimbra
