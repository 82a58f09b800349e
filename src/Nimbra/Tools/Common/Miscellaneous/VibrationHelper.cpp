/*
 * Keeps the switch in memory and in the stored preferences together. Init has to run first, as
 * Vibrate does nothing until the stored value is loaded.
 */
#include "Nimbra/Tools/Common/Miscellaneous/VibrationHelper.h"

#include "Engine/Platform/Device.h"
#include "Engine/Storage/Preferences.h"

namespace Nimbra {

using namespace Engine;

namespace {
constexpr std::string_view SwitchKey = "vibration_on";
constexpr int PulseMilliseconds = 40;
} // namespace

void VibrationHelper::Init() {
    Device::Current().InitVibration();
    // With nothing stored the switch is on; any stored value other than 1 means off.
    _enabled = Preferences::Current().GetInt(SwitchKey, 1) == 1;
}

void VibrationHelper::ToggleEnable(bool value) {
    Preferences::Current().SetInt(SwitchKey, value ? 1 : 0);
    _enabled = value;
}

void VibrationHelper::Vibrate() const {
    if (_enabled)
        Device::Current().Vibrate(PulseMilliseconds);
}

} // namespace Nimbra
