/*
 * Takes a power-up from the player's stock, instantiates its template and holds on to it until it
 * completes or is removed. Preload has to finish first, since UsePowerUp goes from the id to a
 * template name and from that to the loaded template. Completion and removal from outside end in
 * the same method, which frees the slot for the next power-up.
 */
#include "Game/PowerUp/PowerUpManager.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Broadcast.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Template.h"
#include "Game/BiEventHelper.h"
#include "Game/EventBus/PowerUpUsedEvent.h"
#include "Game/GameEnum.h"
#include "Game/PlayerDataManager.h"
#include "Game/PowerUp/PowerUpBase.h"

#include <utility>

namespace Game {

using namespace Engine;

// The names on the right must match those of the loaded templates, which Preload uses as keys.
OrderedMap<std::string, std::string> PowerUpManager::TemplateNames() {
    OrderedMap<std::string, std::string> names{"power-up"};
    names.Add(PowerUpType::Magnifier, "PowerUpMagnifier");
    names.Add(PowerUpType::Magnet, "PowerUpMagnet");
    names.Add(PowerUpType::Compass, "PowerUpCompass");
    return names;
}

Routine PowerUpManager::Preload() {
    const auto templates = Catalogue::Current().LoadLabel<Template>(TemplateLabel);
    co_await templates;
    for (const auto& loaded : templates.Result())
        loadedPowerUpTemplate.Add(loaded->Name(), loaded);
}

bool PowerUpManager::UsePowerUp(const std::string& id) {
    if (HasActivePowerUp())
        return false;
    // The template is looked up before the stock is touched, so a unit is spent only once there is
    // something to instantiate.
    const Template& source = *loadedPowerUpTemplate.At(powerUpTemplateName.At(id));
    if (!PlayerDataManager::Instance().ReducePowerUpCnt(id, 1))
        return false;
    currentActivatedPowerUp = source.Instantiate().Require<PowerUpBase>();
    currentActivatedPowerUp->OnComplete.ConnectForGood([this] { OnPowerUpCompleted(); });
    Broadcast<PowerUpUsedEvent>::Publish({});
    BiEventHelper::LogUsePowerUp(id);
    return true;
}

void PowerUpManager::RemoveCurrentPowerUp() {
    // The slot is emptied before the object is switched off, so a further call finds null and does
    // nothing.
    if (const auto removed = std::exchange(currentActivatedPowerUp, nullptr)) {
        // Destroying waits for the end of the frame, and until then it must not act on the next level.
        removed->Owner().SetActive(false);
        removed->Owner().Destroy();
    }
}

bool PowerUpManager::IsWatchAdPowerUp(const std::string& id) const {
    return id == PowerUpType::Magnifier;
}

} // namespace Game
