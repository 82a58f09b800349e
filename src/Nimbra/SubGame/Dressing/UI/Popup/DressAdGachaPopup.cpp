/*
 * Offers a draw for a rewarded ad and shows the wait until the next one. RefreshUI reads the time
 * left from the manager and seeds a local countdown, OnUpdate runs that down by frame time, and
 * its end leads back to RefreshUI, which asks the manager again. The draw itself starts in the
 * ad's reward callback, not in the click.
 */
#include "Nimbra/SubGame/Dressing/UI/Popup/DressAdGachaPopup.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"
#include "Nimbra/Tools/Integrations/Ads/RewardedAdManager.h"
#include "Nimbra/Tools/Integrations/IfAlive.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DressAdGachaPopup> DressAdGachaPopupType;
}

void DressAdGachaPopup::Describe(Engine::Schema<DressAdGachaPopup>& schema) {
    schema.Base<DressGachaBasePopup>()
        .Field("adGachaBtn", &DressAdGachaPopup::adGachaBtn)
        .Field("greyHelper", &DressAdGachaPopup::greyHelper)
        .Field("adCDLabel", &DressAdGachaPopup::adCDLabel)
        .Handler("OnClickAdStart", &DressAdGachaPopup::OnClickAdStart);
}

void DressAdGachaPopup::RefreshUI() {
    DressGachaBasePopup::RefreshUI();
    const int left = DressingGameManager::Instance()->GetGachaAdCDTimeLeft();
    const bool coolingDown = left > 0;
    adGachaBtn->Owner().SetActive(CanStartGacha());
    adGachaBtn->SetInteractable(!coolingDown);
    greyHelper->SetGreyOut(coolingDown, 1);
    adCDLabel->Owner().SetActive(coolingDown);
    if (coolingDown) {
        adCDCountdown = static_cast<float>(left);
        SetCDText(adCDCountdown);
    }
}

void DressAdGachaPopup::OnUpdate() {
    // Zero or less means that no countdown is running, so the label is left alone.
    if (adCDCountdown <= 0)
        return;
    adCDCountdown -= Engine::Time::Delta();
    if (adCDCountdown > 0)
        SetCDText(adCDCountdown);
    else
        RefreshUI();
}

void DressAdGachaPopup::SetCDText(float timeLeft) {
    // Drops the fraction: 3725.9 becomes 3725, which is shown as 01:02:05.
    const auto seconds = static_cast<std::int64_t>(timeLeft);
    adCDLabel->SetText(fmt::format("{0:02}:{1:02}:{2:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

void DressAdGachaPopup::OnClickAdStart() {
    if (!CanStartGacha() || DressingGameManager::Instance()->IsGachaAdOnCD())
        return;
    const auto draw = IfAlive(*this, [this](const Services::Reward&) {
        // The cooldown starts first because StartGacha refreshes the UI, which then reads the new
        // time left and seeds the countdown.
        DressingGameManager::Instance()->ResetGachaAdCD();
        StartGacha(false);
    });
    RewardedAdManager::Instance()->ShowAd(draw, {}, "dress_gacha");
}

} // namespace Nimbra
