#include "Desktop/DesktopDevice.h"

#include "Desktop/Locale.h"
#include "Engine/Application.h"

#include <SDL.h>
#include <malloc.h>

#include <fstream>
#include <random>

namespace Desktop {

using namespace Engine;

namespace {

constexpr float UsualDotsPerInch = 96;

std::string RandomId() {
    std::random_device random;
    return fmt::format("{0:08x}{1:08x}{2:08x}{3:08x}", random(), random(), random(), random());
}

} // namespace

void DesktopDevice::OpenNetworkSettings() {
    Log::Info("network settings were asked for: {0}",
              online ? "the game is online" : "start the game without --offline to be online");
}

void DesktopDevice::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("the clipboard cannot be set: {0}", SDL_GetError());
}

void DesktopDevice::OpenAddress(const std::string& address) {
    // The desktop's opener would also run files and take options.
    if (!address.starts_with("https://") && !address.starts_with("http://"))
        Log::Warning("{0} is not a web address", address);
    else if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("{0} cannot be opened: {1}", address, SDL_GetError());
}

SystemLanguage DesktopDevice::Language() const {
    return LanguageOf(LocaleTag());
}

std::string DesktopDevice::LocaleTag() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale{SDL_GetPreferredLocales(), SDL_free};
    if (!locale || !locale->language)
        return "";
    return locale->country ? fmt::format("{0}-{1}", locale->language, locale->country) : locale->language;
}

std::string DesktopDevice::UniqueId() {
    // Kept apart from the preferences, which the player can wipe.
    const auto file = Application::Current().DataFolder() / "device-id";
    if (uniqueId.empty() && !(std::ifstream{file} >> uniqueId)) {
        uniqueId = RandomId();
        if (!(std::ofstream{file} << uniqueId << std::endl))
            Log::Warning("{0} cannot be written", file.string());
    }
    return uniqueId;
}

float DesktopDevice::DotsPerInch() const {
    float diagonal = 0;
    return SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 ? diagonal : UsualDotsPerInch;
}

/// The C library gives back on its own only what lies at the end of a heap, and only beyond the trim threshold, so the
/// free room between what an episode keeps stays resident after every load.
void DesktopDevice::GiveBackSpareMemory() {
    malloc_trim(0);
}

} // namespace Desktop
