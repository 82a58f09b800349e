#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Async/Routine.h"
#include "Nimbra/Localization/LanguageSetting.h"
#include "Nimbra/Tools/Common/Singleton/SingletonBase.h"

#include <map>

namespace Nimbra {

class LocalizationContainer;

/// Chooses the player's language and holds its text table, which is empty until somebody asks for a load.
class LocalizationManager : public SingletonBase<LocalizationManager> {
public:
    static constexpr std::string_view LanguageKey = "preferred_lang";

    /// Loads settings and table from the built-in resources, within the call.
    void LoadBuildInData();
    /// Loads them from the catalogue. The old table stays in force until the new one has arrived.
    Engine::Routine LoadBundleData();
    /// Forgets the table, a fall back to English, and the glyphs that only the old language needed.
    void Cleanup();

    /// "#" and the id when the table lacks it.
    std::string GetLocalizedText(std::string_view textId) const;

    /// English after a fallback; else the stored choice; else the device's language if it is released, which
    /// `updatePreferred` makes the stored choice; else the default language.
    std::string GetCurrentLanguage(bool updatePreferred) const;
    /// Takes effect at the next load.
    void ChangeCurrentLanguage(std::string newLang);
    void ResetCurrentLanguage();

    /// Those of the last load; null before it.
    const Engine::Asset<LanguageSetting>& GetLanguageSetting() const { return languageSetting; }
    const std::vector<std::string>& GetSupportedLanguages() const { return Settings().supportedLanguages; }
    const std::vector<std::string>& GetReleasedLanguages() const { return Settings().releasedLanguages; }

private:
    const LanguageSetting& Settings() const;
    void FallBackToEnglish(std::string_view language, std::string_view source);
    void ReplaceTable(const std::vector<Engine::Asset<LocalizationContainer>>& parts);

    std::string _languageOverride;
    std::map<std::string, std::string, std::less<>> _localizationData;
    Engine::Asset<LanguageSetting> languageSetting;
};

} // namespace Nimbra
