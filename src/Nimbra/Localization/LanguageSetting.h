#pragma once

#include "Engine/Platform/SystemLanguage.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class Schema;
}

namespace Nimbra {

/// Which languages a source of text tables has, and which of them a player may be given unasked.
struct LanguageSetting {
    /// The code to use for every device language that starts with `langCode`.
    struct Alias {
        static void Describe(Engine::Schema<Alias>& schema);

        bool IsEqual(std::string_view code) const { return code.starts_with(langCode); }

        std::string langCode;
        std::string alias;
    };

    static constexpr std::string_view Folder{};

    static void Describe(Engine::Schema<LanguageSetting>& schema);

    /// The first alias that fits, in lower case, or else the language itself.
    std::string GetLanguageAliasIfExists(std::string_view language) const;
    bool IsLanguageSupported(std::string_view language) const;
    bool IsLanguageReleased(std::string_view language) const;

    bool includeInApk = false; ///< For authoring tools.
    Engine::SystemLanguage defaultLanguage = Engine::SystemLanguage::English;
    std::vector<std::string> supportedLanguages;
    std::vector<std::string> releasedLanguages;
    std::vector<Alias> languageAlias;
};

} // namespace Nimbra
