/*
 * Replaces the device, wall clock and audio output with plain objects. The application calls the
 * interfaces, which answer from public fields or record the request in them, and the test sets or
 * reads those fields directly. TestApp keeps one of each across restarts, so settings and
 * recordings carry over until the test changes them.
 */
#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/WallClock.h"

#include <vector>

namespace Tests {

/// A device whose answers a test sets and whose requests it can read.
struct TestDevice : Engine::Device {
    bool HasInternet() const override { return online; }
    // Clearing online is enough to cut both kinds of connection, whatever the other two flags say.
    bool IsOnWifi() const override { return online && wifi; }
    bool IsOnMobileData() const override { return online && mobileData; }
    void OpenNetworkSettings() override { ++networkSettingsOpened; }
    void InitVibration() override {}
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenAddress(const std::string& address) override { openedAddresses.push_back(address); }
    Engine::SystemLanguage Language() const override { return language; }
    std::string LocaleTag() const override { return localeTag; }
    std::string UniqueId() override { return "test-device"; }
    bool HasMouse() const override { return true; }
    float DotsPerInch() const override { return 96; }
    void GiveBackSpareMemory() override {}

    bool online = true;
    bool wifi = true;
    bool mobileData = false;
    Engine::SystemLanguage language = Engine::SystemLanguage::English;
    std::string localeTag = "en-US";

    int networkSettingsOpened = 0;
    std::vector<int> vibrations;
    // Holds just the latest text, while the lists of vibrations and addresses keep each request in
    // order.
    std::string clipboard;
    std::vector<std::string> openedAddresses;
};

/// Runs with the frames, and can be set.
struct TestClock : Engine::WallClock {
    // Rounded down to what DateTime can hold. The field keeps the nanoseconds, so short frames
    // still add up.
    Engine::DateTime Utc() const override { return std::chrono::floor<Engine::DateTime::duration>(utc); }
    std::chrono::seconds LocalOffset() const override { return offset; }

    std::chrono::local_time<std::chrono::nanoseconds> utc{std::chrono::local_days{std::chrono::year{2026} / 3 / 14} +
                                                          std::chrono::hours{9}};
    std::chrono::seconds offset{0};
};

/// Notes the name of every clip that is played.
struct TestSpeaker : Engine::AudioOutput {
    Engine::VoiceId Play(const Engine::Asset<Engine::AudioClip>& clip, const Engine::VoiceSettings&) override {
        played.push_back(clip->Name());
        // The length of the list serves as the voice id, so the first clip gets 1 and the second
        // 2.
        return played.size();
    }

    std::vector<std::string> played;
};

} // namespace Tests
