#pragma once

#include "Engine/Platform/SystemLanguage.h"

namespace Desktop {

/// The language of a tag such as "pt-BR". A machine without a locale speaks English.
Engine::SystemLanguage LanguageOf(std::string_view localeTag);

} // namespace Desktop
