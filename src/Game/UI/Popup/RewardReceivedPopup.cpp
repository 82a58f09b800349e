/*
 * Shows the sprite of the reward named in its opening parameters and holds the opener's callback
 * until OK is clicked. It grants nothing itself.
 */
#include "Game/UI/Popup/RewardReceivedPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Game/GameEnum.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<RewardReceivedPopup> RewardReceivedPopupType;
} // namespace

void RewardReceivedPopup::Describe(Schema<RewardReceivedPopup>& schema) {
    schema.Field("rewardImg", &RewardReceivedPopup::rewardImg).Handler("OnClickOK", &RewardReceivedPopup::OnClickOK);
}

void RewardReceivedPopup::OnOpenWindow(const IWindowParams* windowParams) {
    const auto& param = ParamsAs<RewardReceivedPopupParam>(windowParams);
    rewardImg->SetSprite(AtlasManager::Instance()->GetSprite(AtlasType::PowerUp, param.rewardId));
    // Copied, because the click comes after this call has returned. Each opening also overwrites
    // the callback of the one before.
    onClickOkCb = param.onClickOkCb;
}

void RewardReceivedPopup::OnClickOK() {
    // Calling an empty std::function throws, so an opener without a callback is let through here.
    if (onClickOkCb)
        onClickOkCb();
}

} // namespace Game
