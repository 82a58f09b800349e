#pragma once

#include "Engine/Core/Signal.h"
#include "Nimbra/UI/UIManager/BaseHUDWidgetBehaviour.h"

#include <vector>

namespace Game {

class HiddenObjectPowerUpCard;

/// The bar of power-up cards. Now and then it draws the eye to one that is in stock.
class HiddenObjectPowerUpWidget : public Nimbra::BaseHUDWidgetBehaviour {
public:
    static void Describe(Engine::Schema<HiddenObjectPowerUpWidget>& schema);
    /// The one that is registered with the HUD.
    static HiddenObjectPowerUpWidget& OnHud();

    void Setup();
    void Dispose() { levelUpdate.Disconnect(); }
    void UpdatePowerUpUsable(bool hasVisible) const;

private:
    void OnCreate() override;
    void OnLevelUpdate();
    void RestartCountdown() { nextFlashRemain = static_cast<float>(powerUpFlashCooldown); }
    void FlashRandomCard() const;

    std::vector<Engine::Handle<HiddenObjectPowerUpCard>> cards; ///< Magnifier, magnet, compass.
    int powerUpFlashCooldown = 45;                              ///< Seconds of play.
    float nextFlashRemain = 0;
    Engine::Subscription levelUpdate;
};

} // namespace Game
