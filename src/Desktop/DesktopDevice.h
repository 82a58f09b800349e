#pragma once

#include "Engine/Platform/Device.h"

namespace Desktop {

/// The facilities of a desktop machine. The online services are local, so they can be reached whatever the machine's
/// network does: it is offline only when told to be.
class DesktopDevice : public Engine::Device {
public:
    explicit DesktopDevice(bool offline) : online(!offline) {}

    bool HasInternet() const override { return online; }
    bool IsOnWifi() const override { return online; }
    bool IsOnMobileData() const override { return false; }
    void OpenNetworkSettings() override;

    void InitVibration() override {}
    void Vibrate(int /*milliseconds*/) override {}

    void SetClipboard(const std::string& text) override;
    void OpenAddress(const std::string& address) override;

    Engine::SystemLanguage Language() const override;
    std::string LocaleTag() const override;

    std::string UniqueId() override;
    bool HasMouse() const override { return true; }
    float DotsPerInch() const override;
    void GiveBackSpareMemory() override;

private:
    bool online;
    std::string uniqueId;
};

} // namespace Desktop
