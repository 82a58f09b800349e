/*
 * Fills the bar's cards and flashes a random stocked one whenever powerUpFlashCooldown seconds of
 * level updates pass without a power-up being used. Setup starts the countdown and connects to the
 * level's updates, and Dispose disconnects from them. Use of a power-up, announced by
 * PowerUpUsedEvent, starts the countdown afresh.
 */
#include "Game/UI/HiddenObjectPowerUpWidget.h"

#include "Engine/Core/Broadcast.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/EventBus/PowerUpUsedEvent.h"
#include "Game/GameEnum.h"
#include "Game/LevelController.h"
#include "Game/PlayerDataManager.h"
#include "Game/UI/HiddenObjectPowerUpCard.h"
#include "Nimbra/UI/UIManager/HUDWidgetType.h"
#include "Nimbra/UI/UIManager/UIManager.h"

#include <array>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HiddenObjectPowerUpWidget> HiddenObjectPowerUpWidgetType;

// The order must match that of the cards in scene data, since Setup and FlashRandomCard pair the
// two by index.
constexpr std::array CardIds{PowerUpType::Magnifier, PowerUpType::Magnet, PowerUpType::Compass};
} // namespace

void HiddenObjectPowerUpWidget::Describe(Schema<HiddenObjectPowerUpWidget>& schema) {
    schema.Field("cards", &HiddenObjectPowerUpWidget::cards)
        .Field("powerUpFlashCooldown", &HiddenObjectPowerUpWidget::powerUpFlashCooldown);
}

HiddenObjectPowerUpWidget& HiddenObjectPowerUpWidget::OnHud() {
    return UIManager::GetHUDWidget(HUDWidgetType::HiddenObjectPowerUpWidget)
        ->Owner()
        .Require<HiddenObjectPowerUpWidget>();
}

void HiddenObjectPowerUpWidget::OnCreate() {
    WhileAlive(Broadcast<PowerUpUsedEvent>::Subscribe([this](const PowerUpUsedEvent&) { RestartCountdown(); }));
}

void HiddenObjectPowerUpWidget::Setup() {
    RestartCountdown();
    levelUpdate = LevelController::Instance()->OnLevelUpdate.Connect([this] { OnLevelUpdate(); });
    // Scene data must supply at least as many cards as there are ids; with fewer, `at` throws.
    for (std::size_t i = 0; i < CardIds.size(); ++i)
        cards.at(i)->Setup(CardIds[i]);
}

void HiddenObjectPowerUpWidget::UpdatePowerUpUsable(bool hasVisible) const {
    for (const auto& card : cards)
        card->UpdateUsable(hasVisible);
}

void HiddenObjectPowerUpWidget::OnLevelUpdate() {
    nextFlashRemain -= Time::Delta();
    if (nextFlashRemain <= 0) {
        // Adding the cooldown instead of assigning it carries the overshoot over, so flashes don't
        // drift: at -0.02 with a cooldown of 45, the next wait is 44.98.
        nextFlashRemain += static_cast<float>(powerUpFlashCooldown);
        FlashRandomCard();
    }
}

void HiddenObjectPowerUpWidget::FlashRandomCard() const {
    std::vector<Handle<HiddenObjectPowerUpCard>> inStock;
    for (std::size_t i = 0; i < CardIds.size(); ++i) {
        if (PlayerDataManager::Instance().GetPowerUpCnt(CardIds[i]) > 0)
            inStock.push_back(cards.at(i));
    }
    // With nothing in stock no card flashes, and the countdown has already been renewed. The size
    // is passed as the upper bound, so this relies on Range leaving that bound out.
    if (!inStock.empty())
        inStock[Random::Range(0, static_cast<int>(inStock.size()))]->Flash();
}

} // namespace Game
