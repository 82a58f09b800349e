#pragma once

#include "Engine/Platform/SystemLanguage.h"

#include <optional>
#include <string>

/// The device's language as a code such as "en" or "zh-hant".
namespace Nimbra::LocalizationPlatform {

/// Nothing for `Unknown`. A value that is no language is a `std::out_of_range`.
std::optional<std::string> GetLanguageCode(Engine::SystemLanguage lang);
/// For a language that the engine does not know, the locale's tag in lower case, or else "unknown".
std::string GetEngineOrOSLanguage();
/// The tag of the device's locale, such as "en-US".
std::optional<std::string> getPreferredLanguage();

} // namespace Nimbra::LocalizationPlatform
