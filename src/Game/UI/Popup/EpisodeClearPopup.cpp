/*
 * Draws a random power-up at each opening, shows its sprite and plays a fanfare. A claim runs from
 * the button through a rewarded ad to the grant, which adds the power-ups to the player's data and
 * opens the reward popup. That popup's OK then takes the same path as the next-episode button and
 * loads the last played chapter. The draw is kept in selectedReward, so the picture and the grant
 * speak of the same item.
 */
#include "Game/UI/Popup/EpisodeClearPopup.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/GameManager.h"
#include "Game/PlayerDataManager.h"
#include "Game/UI/Popup/RewardReceivedPopup.h"
#include "Nimbra/Audio/SoundManager.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"
#include "Nimbra/UI/UIManager/IWindowParams.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Nimbra/UI/UIManager/WindowType.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<EpisodeClearPopup> EpisodeClearPopupType;
} // namespace

void EpisodeClearPopup::Describe(Schema<EpisodeClearPopup>& schema) {
    schema.Field("rewardBtn", &EpisodeClearPopup::rewardBtn)
        .Field("rewardImg", &EpisodeClearPopup::rewardImg)
        .Handler("UI_OnClickNextEpisode", &EpisodeClearPopup::UI_OnClickNextEpisode)
        .Handler("UI_OnClickClaimReward", &EpisodeClearPopup::UI_OnClickClaimReward);
}

void EpisodeClearPopup::OnOpenWindow(const IWindowParams* /*windowParams*/) {
    rewardBtn->SetInteractable(true);
    // This relies on Range leaving out its upper bound: with the three default rewards the draws
    // are 0, 1 and 2.
    selectedReward = rewards[Random::Range(0, static_cast<int>(rewards.size()))];
    rewardImg->SetSprite(AtlasManager::Instance()->GetSprite(AtlasType::PowerUp, selectedReward.id));
    SoundManager::Instance()->PlaySoundOneShot(Fanfare);
}

void EpisodeClearPopup::UI_OnClickNextEpisode() {
    GameManager::Instance()->LoadLevel(PlayerDataManager::Instance().GetPlayerLastPlayedChapter());
}

void EpisodeClearPopup::UI_OnClickClaimReward() {
    // Goes off before the ad is requested, so a second tap cannot start another claim on the same
    // reward.
    rewardBtn->SetInteractable(false);
    // The popup may be gone when the ad ends, so the callback holds a Handle and tests it. Nothing
    // is granted in that case.
    const auto onEarned = [popup = Handle{this}] {
        if (popup)
            popup->OnWatchAdCompleted();
    };
    GameManager::Instance()->ShowRewardedAd(GetWatchAdReason(), onEarned, {});
}

void EpisodeClearPopup::OnWatchAdCompleted() {
    GrantReward([popup = Handle{this}] { popup->UI_OnClickNextEpisode(); });
}

void EpisodeClearPopup::GrantReward(std::function<void()> onClickOk) const {
    // Added before the reward popup opens, so the player has the power-ups whether or not OK is
    // ever clicked.
    PlayerDataManager::Instance().AddPowerUpCnt(selectedReward.id, selectedReward.amt);
    RewardReceivedPopupParam param;
    param.rewardId = selectedReward.id;
    param.onClickOkCb = std::move(onClickOk);
    UIManager::OpenWindow(WindowType::RewardReceivedPopup, param);
}

} // namespace Game
