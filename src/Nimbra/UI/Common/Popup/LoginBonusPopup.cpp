/*
 * Shows the cards and offers a claim only if the helper allows one; the claim itself goes to
 * ClaimFn from the parameters. The plain button claims at once, while the advertisement claims
 * from its reward callback and then closes the window. Both end in ClaimReward, which checks again
 * at that moment.
 */
#include "Nimbra/UI/Common/Popup/LoginBonusPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/Ads/RewardedAdManager.h"
#include "Nimbra/Tools/Integrations/IfAlive.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<LoginBonusPopup> LoginBonusPopupType;
}

void LoginBonusPopup::Describe(Schema<LoginBonusPopup>& schema) {
    schema.Field("bonuses", &LoginBonusPopup::bonuses)
        .Field("adMultiplier", &LoginBonusPopup::adMultiplier)
        .Field("adBtn", &LoginBonusPopup::adBtn)
        .Field("claimBtn", &LoginBonusPopup::claimBtn)
        .Field("closeBtn", &LoginBonusPopup::closeBtn)
        .Handler("OnClickClaim", &LoginBonusPopup::OnClickClaim)
        .Handler("OnClickWatchAd", &LoginBonusPopup::OnClickWatchAd);
}

void LoginBonusPopup::OnOpenWindow(const IWindowParams* windowParams) {
    param = ParamsAs<LoginBonusPopupParam>(windowParams);
    const int today = LoginBonusHelper::GetLoginBonusDay(param.loginBonus.startTime);
    // Rewards are read with at(), so a list shorter than the cards throws, while surplus rewards
    // are ignored.
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        bonuses[i]->Setup(param.loginBonus, param.rewards.at(i), today);

    const bool canClaim = LoginBonusHelper::CanClaimLoginBonus(param.loginBonus);
    adBtn->SetActive(canClaim);
    claimBtn->SetActive(canClaim);
    // The player sees either the two claim buttons or the close button, not both kinds.
    closeBtn->SetActive(!canClaim);
}

void LoginBonusPopup::OnClickWatchAd() {
    const auto onRewardEarned = [this](const Services::Reward&) {
        ClaimReward(adMultiplier);
        UIManager::CloseWindow(WindowType::LoginBonusPopup);
    };
    RewardedAdManager::Instance()->ShowAd(IfAlive(*this, onRewardEarned), {}, "login_bonus");
}

void LoginBonusPopup::ClaimReward(float multiplier) {
    // The day is worked out again here, not kept from the opening, since time may have passed, for
    // instance during an advertisement.
    if (LoginBonusHelper::CanClaimLoginBonus(param.loginBonus))
        param.ClaimFn(LoginBonusHelper::GetLoginBonusDay(param.loginBonus.startTime), multiplier);
}

} // namespace Nimbra
