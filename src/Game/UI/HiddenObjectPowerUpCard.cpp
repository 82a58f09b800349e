/*
 * Shows a power-up's stock and acts on a click according to it. Setup picks the power-up and reads
 * its count once; afterwards PowerUpInventoryChangedEvent keeps cnt current, and each change
 * passes through RefreshDisplay. The click handler does not lower cnt itself but relies on that
 * event.
 */
#include "Game/UI/HiddenObjectPowerUpCard.h"

#include "Engine/Core/Broadcast.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/EventBus/PowerUpInventoryChangedEvent.h"
#include "Game/GameEnum.h"
#include "Game/GameManager.h"
#include "Game/PlayerDataManager.h"
#include "Game/PowerUp/PowerUpManager.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HiddenObjectPowerUpCard> HiddenObjectPowerUpCardType;
} // namespace

void HiddenObjectPowerUpCard::Describe(Schema<HiddenObjectPowerUpCard>& schema) {
    schema.Field("inventoryAmt", &HiddenObjectPowerUpCard::inventoryAmt)
        .Field("inventoryRoot", &HiddenObjectPowerUpCard::inventoryRoot)
        .Field("addRoot", &HiddenObjectPowerUpCard::addRoot)
        .Field("watchAdRoot", &HiddenObjectPowerUpCard::watchAdRoot)
        .Field("flashEffect", &HiddenObjectPowerUpCard::flashEffect)
        .Field("icon", &HiddenObjectPowerUpCard::icon)
        .Field("btn", &HiddenObjectPowerUpCard::btn)
        .Handler("UI_OnClick", &HiddenObjectPowerUpCard::UI_OnClick);
}

void HiddenObjectPowerUpCard::OnCreate() {
    // The subscription lasts for the card's life, not just while it is enabled, so a card that is
    // switched off still has the right count when it returns.
    WhileAlive(
        Broadcast<PowerUpInventoryChangedEvent>::Subscribe([this](const auto& change) { OnInventoryChanged(change); }));
}

void HiddenObjectPowerUpCard::OnInventoryChanged(const PowerUpInventoryChangedEvent& change) {
    // The event goes to every card, so each picks out its own power-up.
    if (change.powerUpId != powerUpId)
        return;
    cnt = change.newAmt;
    RefreshDisplay();
}

void HiddenObjectPowerUpCard::Setup(const std::string& powerUp) {
    powerUpId = powerUp;
    icon->SetSprite(AtlasManager::Instance()->GetSprite(AtlasType::PowerUp, powerUp));
    cnt = PlayerDataManager::Instance().GetPowerUpCnt(powerUpId);
    RefreshDisplay();
}

// Exactly one of the three roots is on: the stock when cnt is above 0, otherwise the ad offer if
// this power-up has one, otherwise the add sign. A count of 0 with an ad shows only watchAdRoot.
void HiddenObjectPowerUpCard::RefreshDisplay() const {
    const bool offersAd = PowerUpManager::Instance().IsWatchAdPowerUp(powerUpId);
    inventoryAmt->SetText(std::to_string(cnt));
    inventoryRoot->SetActive(cnt > 0);
    watchAdRoot->SetActive(cnt <= 0 && offersAd);
    addRoot->SetActive(cnt <= 0 && !offersAd);
}

void HiddenObjectPowerUpCard::Flash() const {
    flashEffect->SetActive(true);
}

void HiddenObjectPowerUpCard::UpdateUsable(bool hasVisible) const {
    if (powerUpId == PowerUpType::Magnifier)
        return;
    // Half transparency goes together with a button that takes no clicks; both are undone by the
    // next call with hasVisible true.
    icon->SetColor({1, 1, 1, hasVisible ? 1 : 0.5F});
    btn->SetInteractable(hasVisible);
}

// With no stock and no ad on offer, a click does nothing.
void HiddenObjectPowerUpCard::UI_OnClick() {
    if (cnt > 0) {
        PowerUpManager::Instance().UsePowerUp(powerUpId);
    } else if (PowerUpManager::Instance().IsWatchAdPowerUp(powerUpId)) {
        const auto grant = [] { PlayerDataManager::Instance().AddPowerUpCnt(PowerUpType::Magnifier, 1); };
        GameManager::Instance()->ShowRewardedAd("power_up", grant, {});
    }
}

} // namespace Game
