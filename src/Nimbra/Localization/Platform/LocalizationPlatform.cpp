/*
 * Translates the device's language into a code by using the enum value as an index into a table,
 * and turns to the locale's tag when the engine reports Unknown.
 */
#include "Nimbra/Localization/Platform/LocalizationPlatform.h"

#include "Engine/Core/LowerCase.h"
#include "Engine/Platform/Device.h"

#include <stdexcept>

namespace Nimbra::LocalizationPlatform {

using namespace Engine;

namespace {
/// In the order of `SystemLanguage`. Serbo-Croatian has no code.
constexpr auto Codes = std::to_array<std::string_view>(
    {"af", "ar", "eu", "be", "bg", "ca", "zh-hans", "cs", "da", "nl", "en",      "et",      "fo", "fi", "fr",
     "de", "el", "he", "hu", "is", "id", "it",      "ja", "ko", "lv", "lt",      "no",      "pl", "pt", "ro",
     "ru", "",   "sk", "sl", "es", "sv", "th",      "tr", "uk", "vi", "zh-hans", "zh-hant", "hi"});
// Ties the table to the enum: a language added before Unknown without a code here stops the build.
static_assert(Codes.size() == static_cast<std::size_t>(SystemLanguage::Unknown));
} // namespace

std::optional<std::string> GetLanguageCode(SystemLanguage lang) {
    // Unknown equals Codes.size(), so it has to be caught before the range check, which would
    // throw for it.
    if (lang == SystemLanguage::Unknown)
        return std::nullopt;
    // A negative value would become a huge index and fail the same check.
    const auto index = static_cast<std::size_t>(lang);
    if (index >= Codes.size())
        throw std::out_of_range("The argument \"lang\" is out of range.");
    return std::string{Codes[index]};
}

std::string GetEngineOrOSLanguage() {
    if (const auto code = GetLanguageCode(Device::Current().Language()))
        return *code;
    return LowerCase(getPreferredLanguage().value_or("unknown"));
}

std::optional<std::string> getPreferredLanguage() {
    std::string tag = Device::Current().LocaleTag();
    if (tag.empty())
        return std::nullopt;
    return tag;
}

} // namespace Nimbra::LocalizationPlatform
