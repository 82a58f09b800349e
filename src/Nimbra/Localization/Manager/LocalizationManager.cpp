/*
 * Picks a language and fills the map from text id to text for it, either within one call from
 * built-in resources or through awaited catalogue loads. Both ways keep the same order: the
 * settings first, because choosing the language may need them, then the table for that language,
 * or the English one if there is none. A fallback is remembered in _languageOverride, so that
 * later language queries agree with the table until Cleanup.
 */
#include "Nimbra/Localization/Manager/LocalizationManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Text.h"
#include "Nimbra/AssetLists/Base/Bundles.h"
#include "Nimbra/Localization/Platform/LocalizationPlatform.h"

namespace Nimbra {

using namespace Engine;

namespace {

constexpr std::string_view English = "en";

Asset<LocalizationContainer> BuiltInTable(std::string_view language) {
    return Catalogue::Current().GetBuiltIn<LocalizationContainer>(fmt::format("{0}/splash_common", language));
}

Task<std::vector<std::string>> LocateBundle(std::string_view language) {
    return Catalogue::Current().Locate<LocalizationBundle>(fmt::format("Text/{0}", language));
}

/// Waits for a load, and leaves `asset` empty when that fails.
template <class T>
Routine TryLoad(std::string address, Asset<T>& asset) {
    // The caller's asset is written through a reference after the wait, so it must outlive this
    // routine.
    const auto load = Catalogue::Current().Load<T>(address);
    const Until done{[&load] { return load.IsDone(); }};
    co_await done;
    asset = load.Failed() ? nullptr : load.Result();
    if (asset)
        Catalogue::Current().Release(asset);
}

} // namespace

void LocalizationManager::LoadBuildInData() {
    languageSetting = Catalogue::Current().GetBuiltIn<LanguageSetting>("LanguageSetting");
    // With false, a load from the built-in resources does not turn the device's language into the
    // stored choice; LoadBundleData does that.
    const std::string language = GetCurrentLanguage(false);
    _localizationData.clear();
    auto table = BuiltInTable(language);
    if (!table) {
        FallBackToEnglish(language, "apk");
        table = BuiltInTable(English);
    }
    if (!table)
        throw DataError("There is no built-in English text table.");
    ReplaceTable({table});
}

Routine LocalizationManager::LoadBundleData() {
    auto loadSettings = TryLoad("LanguageSetting.asset", languageSetting);
    co_await loadSettings;

    const std::string language = GetCurrentLanguage(true);
    auto lookUp = LocateBundle(language);
    co_await lookUp;
    if (lookUp.Result().empty()) {
        FallBackToEnglish(language, "asset bundle");
        lookUp = LocateBundle(English);
        co_await lookUp;
    }
    if (lookUp.Result().empty())
        throw DataError("The catalogue has no English text table.");

    Asset<LocalizationBundle> bundle;
    auto loadBundle = TryLoad(lookUp.Result().front(), bundle);
    co_await loadBundle;
    // When the bundle fails to load, the routine ends without an exception and the previous table
    // stays in use.
    if (bundle)
        ReplaceTable(bundle->assets);
}

void LocalizationManager::Cleanup() {
    _languageOverride.clear();
    _localizationData.clear();
    Text::DropFallbackGlyphs();
}

std::string LocalizationManager::GetLocalizedText(std::string_view textId) const {
    if (textId.empty())
        return "not found:";
    // The map's std::less<> comparator allows a search by string_view without building a string
    // first.
    const auto found = _localizationData.find(textId);
    return found == _localizationData.end() ? fmt::format("#{0}", textId) : found->second;
}

std::string LocalizationManager::GetCurrentLanguage(bool updatePreferred) const {
    // A fallback hides the stored choice, even one changed since, until Cleanup clears it.
    if (!_languageOverride.empty())
        return _languageOverride;
    if (std::string stored = Preferences::Current().GetString(LanguageKey); !stored.empty())
        return stored;

    std::string language = Settings().GetLanguageAliasIfExists(LocalizationPlatform::GetEngineOrOSLanguage());
    // The default language is returned without being stored, so the device's language gets another
    // chance at the next call, for instance once it has been released.
    if (!Settings().IsLanguageReleased(language))
        return LocalizationPlatform::GetLanguageCode(Settings().defaultLanguage).value_or("");
    if (updatePreferred)
        Preferences::Current().SetString(LanguageKey, language);
    return language;
}

void LocalizationManager::ChangeCurrentLanguage(std::string newLang) {
    Preferences::Current().SetString(LanguageKey, std::move(newLang));
}

void LocalizationManager::ResetCurrentLanguage() {
    Preferences::Current().DeleteKey(LanguageKey);
}

const LanguageSetting& LocalizationManager::Settings() const {
    if (!languageSetting)
        throw DataError("No language settings have been loaded.");
    return *languageSetting;
}

void LocalizationManager::FallBackToEnglish(std::string_view language, std::string_view source) {
    Log::Error("Language resource {0} not found in {1}, use english as fallback", language, source);
    _languageOverride = English;
}

void LocalizationManager::ReplaceTable(const std::vector<Asset<LocalizationContainer>>& parts) {
    _localizationData.clear();
    for (const auto& part : parts) {
        for (const KeyPairValue& pair : part->data) {
            // An existing entry makes emplace return false, so an id repeated within one part or
            // across two parts ends in a DataError instead of one text silently winning.
            if (!_localizationData.emplace(pair.key, pair.value).second)
                throw DataError(fmt::format("The text id \"{0}\" occurs twice.", pair.key));
        }
    }
}

} // namespace Nimbra
