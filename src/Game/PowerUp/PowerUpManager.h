#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Async/Routine.h"
#include "Engine/Core/Handle.h"
#include "Game/Utils/OrderedMap.h"
#include "Nimbra/Tools/Common/Singleton/SingletonBase.h"

#include <string>

namespace Engine {
class Template;
} // namespace Engine

namespace Game {

class PowerUpBase;

/// Spends power-ups and puts them into the scene, one at a time.
class PowerUpManager : public Nimbra::SingletonBase<PowerUpManager> {
public:
    static constexpr const char* TemplateLabel = "power_up";
    /// The name of each power-up's template, by its id.
    static OrderedMap<std::string, std::string> TemplateNames();

    Engine::Routine Preload();

    /// False, with nothing spent, while another is active or when the player has none.
    bool UsePowerUp(const std::string& id);
    bool HasActivePowerUp() const { return static_cast<bool>(currentActivatedPowerUp); }
    void RemoveCurrentPowerUp();
    /// Whether an advertisement earns one when the player has run out.
    bool IsWatchAdPowerUp(const std::string& id) const;

private:
    void OnPowerUpCompleted() { RemoveCurrentPowerUp(); }

    Engine::Handle<PowerUpBase> currentActivatedPowerUp;
    OrderedMap<std::string, Engine::Asset<Engine::Template>> loadedPowerUpTemplate{"power-up template"};
    OrderedMap<std::string, std::string> powerUpTemplateName = TemplateNames();
};

} // namespace Game
