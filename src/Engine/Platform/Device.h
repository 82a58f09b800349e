#pragma once

#include "Engine/Core/RunState.h"
#include "Engine/Platform/SystemLanguage.h"

#include <string>

namespace Engine {

/// What the machine offers besides picture, sound and input. Every query answers at once.
class Device {
public:
    virtual ~Device() = default;

    static Device& Current() { return Provided<Device>(); }

    virtual bool HasInternet() const = 0;
    virtual bool IsOnWifi() const = 0;
    virtual bool IsOnMobileData() const = 0;
    virtual void OpenNetworkSettings() = 0;

    virtual void InitVibration() = 0;
    /// Does nothing without a vibrator.
    virtual void Vibrate(int milliseconds) = 0;

    virtual void SetClipboard(const std::string& text) = 0;
    /// Shows a web address in the player's browser.
    virtual void OpenAddress(const std::string& address) = 0;

    virtual SystemLanguage Language() const = 0;
    /// Such as "en-US"; empty when there is no locale.
    virtual std::string LocaleTag() const = 0;

    /// The same in every run on this device.
    virtual std::string UniqueId() = 0;
    virtual bool HasMouse() const = 0;
    virtual float DotsPerInch() const = 0;

    /// Hands the system the memory that the heap keeps spare, after a burst of work such as a load has freed much of
    /// it.
    virtual void GiveBackSpareMemory() = 0;
};

} // namespace Engine
