/*
 * Connects each toggle to its setting once, on creation, and sets the toggles from those settings
 * on every opening. disableUpdate keeps the two directions apart: while it is set, a changed
 * toggle is not written back.
 */
#include "Nimbra/UI/Common/Popup/SettingPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Audio/SoundManager.h"
#include "Nimbra/Tools/Common/Miscellaneous/VibrationHelper.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<SettingPopup> SettingPopupType;
}

void SettingPopup::Describe(Engine::Schema<SettingPopup>& schema) {
    schema.Field("sfx", &SettingPopup::sfx)
        .Field("bgm", &SettingPopup::bgm)
        .Field("vibration", &SettingPopup::vibration);
}

void SettingPopup::OnOpenWindow(const IWindowParams* /*windowParams*/) {
    disableUpdate = true;
    // On means exactly the default volume, so any other level shows as off. Without the flag,
    // showing that could write 0 over the level.
    sfx->SetIsOn(SoundManager::EffectsVolume() == SoundManager::defaultSfxVolume);
    bgm->SetIsOn(SoundManager::MusicVolume() == SoundManager::defaultMusicVolume);
    vibration->SetIsOn(VibrationHelper::Instance().Enabled());
    disableUpdate = false;
}

void SettingPopup::OnCreate() {
    Follow(*sfx, [](bool isOn) { SoundManager::SetEffectsVolume(isOn ? SoundManager::defaultSfxVolume : 0); });
    Follow(*bgm, [](bool isOn) { SoundManager::SetMusicVolume(isOn ? SoundManager::defaultMusicVolume : 0); });
    Follow(*vibration, [](bool isOn) { VibrationHelper::Instance().ToggleEnable(isOn); });
}

// apply is a plain function pointer, so the lambdas passed in cannot capture anything.
void SettingPopup::Follow(Engine::Toggle& toggle, void (*apply)(bool)) {
    WhileAlive(toggle.onValueChanged.Connect([this, apply](bool isOn) {
        if (!disableUpdate)
            apply(isOn);
    }));
}

} // namespace Nimbra
