#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Game {

struct PowerUpInventoryChangedEvent;

/// The button of one power-up, with its count.
class HiddenObjectPowerUpCard : public Engine::Component {
public:
    static void Describe(Engine::Schema<HiddenObjectPowerUpCard>& schema);

    void Setup(const std::string& powerUp);
    void RefreshDisplay() const;
    /// The effect ends itself.
    void Flash() const;
    /// Only the magnifier is of use while no hidden object is in the scene.
    void UpdateUsable(bool hasVisible) const;
    void UI_OnClick();

private:
    void OnCreate() override;
    void OnInventoryChanged(const PowerUpInventoryChangedEvent& change);

    Engine::Handle<Engine::Text> inventoryAmt;
    Engine::Handle<Engine::Object> inventoryRoot;
    Engine::Handle<Engine::Object> addRoot;
    Engine::Handle<Engine::Object> watchAdRoot;
    Engine::Handle<Engine::Object> flashEffect;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Button> btn;
    std::string powerUpId;
    int cnt = 0;
};

} // namespace Game
