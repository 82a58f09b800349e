/*
 * Gives back one unit of a power-up, then reports it as complete.
 */
#include "Game/PowerUp/PowerUpBase.h"

#include "Game/PlayerDataManager.h"

namespace Game {

void PowerUpBase::RefundAndComplete(const std::string& powerUpId) const {
    PlayerDataManager::Instance().AddPowerUpCnt(powerUpId, 1);
    NotifyComplete();
}

} // namespace Game
