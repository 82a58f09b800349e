/*
 * Answers questions about a language code from lists that `Describe` binds to named fields. An
 * alias matches by prefix, whereas the supported and released lists are searched for the exact
 * code, case included.
 */
#include "Nimbra/Localization/LanguageSetting.h"

#include "Engine/Core/LowerCase.h"
#include "Engine/Data/Schema.h"

namespace Nimbra {

using namespace Engine;

void LanguageSetting::Alias::Describe(Schema<Alias>& schema) {
    schema.Field("langCode", &Alias::langCode).Field("alias", &Alias::alias);
}

void LanguageSetting::Describe(Schema<LanguageSetting>& schema) {
    schema.Field("includeInApk", &LanguageSetting::includeInApk)
        .Field("defaultLanguage", &LanguageSetting::defaultLanguage)
        .Field("supportedLanguages", &LanguageSetting::supportedLanguages)
        .Field("releasedLanguages", &LanguageSetting::releasedLanguages)
        .Field("languageAlias", &LanguageSetting::languageAlias);
}

std::string LanguageSetting::GetLanguageAliasIfExists(std::string_view language) const {
    // Order matters: with `zh` listed before `zh-tw`, the code `zh-tw` takes the alias of `zh`. An
    // empty `langCode` fits every code.
    for (const Alias& entry : languageAlias) {
        if (entry.IsEqual(language))
            return LowerCase(entry.alias);
    }
    // Returned as it came, without the change to lower case.
    return std::string{language};
}

bool LanguageSetting::IsLanguageSupported(std::string_view language) const {
    return std::ranges::find(supportedLanguages, language) != supportedLanguages.end();
}

bool LanguageSetting::IsLanguageReleased(std::string_view language) const {
    return std::ranges::find(releasedLanguages, language) != releasedLanguages.end();
}

} // namespace Nimbra
