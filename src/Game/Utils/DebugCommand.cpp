/*
 * Offers shortcut actions that act on the running game through its singletons, and keeps no state
 * besides the episode name. Describe registers the field and the action names, so that data can
 * set the one and call the others by string. The power-up actions add the same fixed amount
 * through PlayerDataManager, the find actions walk the objects of the current level, and the
 * episode actions hand over to GameManager.
 */
#include "Game/Utils/DebugCommand.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Storage/Preferences.h"
#include "Game/GameEnum.h"
#include "Game/GameManager.h"
#include "Game/HiddenObject.h"
#include "Game/LevelController.h"
#include "Game/PlayerDataManager.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<DebugCommand> DebugCommandType;

constexpr int Gift = 10;

bool IsFindable(HiddenObject& object) {
    return object.Owner().IsActive() && object.IsLoose();
}
} // namespace

void DebugCommand::Describe(Schema<DebugCommand>& schema) {
    schema.Field("episode", &DebugCommand::episode)
        .Handler("ClearProgress", &DebugCommand::ClearProgress)
        .Handler("AddPowerUpMagnifier", &DebugCommand::AddPowerUpMagnifier)
        .Handler("AddPowerUpMagnet", &DebugCommand::AddPowerUpMagnet)
        .Handler("AddPowerUpCompass", &DebugCommand::AddPowerUpCompass)
        .Handler("FindNextItem", &DebugCommand::FindNextItem)
        .Handler("FindAllItem", &DebugCommand::FindAllItem)
        .Handler("CompleteEpisode", &DebugCommand::CompleteEpisode)
        .Handler("LoadEpisode", &DebugCommand::LoadEpisode);
}

void DebugCommand::ClearProgress() {
    Preferences::Current().DeleteAll();
}

void DebugCommand::AddPowerUpMagnifier() {
    PlayerDataManager::Instance().AddPowerUpCnt(PowerUpType::Magnifier, Gift);
}

void DebugCommand::AddPowerUpMagnet() {
    PlayerDataManager::Instance().AddPowerUpCnt(PowerUpType::Magnet, Gift);
}

void DebugCommand::AddPowerUpCompass() {
    PlayerDataManager::Instance().AddPowerUpCnt(PowerUpType::Compass, Gift);
}

// Takes the first findable object in the order of AllObjects and returns, so one call finds at
// most one; with nothing findable it does nothing.
void DebugCommand::FindNextItem() {
    for (HiddenObject* object : LevelController::Instance()->AllObjects()) {
        if (IsFindable(*object)) {
            LevelController::Instance()->FindObject(*object);
            return;
        }
    }
}

void DebugCommand::FindAllItem() {
    for (HiddenObject* object : LevelController::Instance()->AllObjects()) {
        // Asked again just before each find, so an object that an earlier find has made findable
        // is still taken if it stands later in the list.
        if (IsFindable(*object))
            LevelController::Instance()->FindObject(*object);
    }
}

void DebugCommand::CompleteEpisode() {
    GameManager::Instance()->CompleteEpisode();
}

void DebugCommand::LoadEpisode() {
    GameManager::Instance()->LoadLevel(episode);
}

} // namespace Game
