#pragma once

#include "Engine/UI/Toggle.h"
#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

namespace Nimbra {

/// The player's switches for effects, music and vibration.
class SettingPopup : public BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<SettingPopup>& schema);

    void OnOpenWindow(const IWindowParams* windowParams) override;

private:
    void OnCreate() override;
    void Follow(Engine::Toggle& toggle, void (*apply)(bool isOn));

    Engine::Handle<Engine::Toggle> sfx;
    Engine::Handle<Engine::Toggle> bgm;
    Engine::Handle<Engine::Toggle> vibration;
    bool disableUpdate = false; ///< The popup is setting its own toggles.
};

} // namespace Nimbra
