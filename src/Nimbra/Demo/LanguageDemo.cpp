/*
 * Switches the language for a demonstration and puts things back when it is disabled. `SwitchTo`
 * sets the language and starts `Load`, which waits for the tables, resets the setting and then
 * rewrites the labels.
 */
#include "Nimbra/Demo/LanguageDemo.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Localization/LocalizedText.h"
#include "Nimbra/Localization/Manager/LocalizationManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<LanguageDemo> LanguageDemoType;
}

void LanguageDemo::Describe(Schema<LanguageDemo>& schema) {
    schema.Field("arguments", &LanguageDemo::arguments).Handler("SwitchTo", &LanguageDemo::SwitchTo);
}

void LanguageDemo::SwitchTo(const std::string& language) {
    // A load still under way would otherwise go on to reset the language that is chosen next.
    StopAllRoutines();
    LocalizationManager::Instance().ChangeCurrentLanguage(language);
    StartRoutine(Load());
}

Routine LanguageDemo::Load() {
    auto load = LocalizationManager::Instance().LoadBundleData();
    co_await load;
    // The game shares these preferences, and has no table in the demo's second language.
    LocalizationManager::Instance().ResetCurrentLanguage();
    RefreshLabels();
}

void LanguageDemo::OnDisable() {
    LocalizationManager& localization = LocalizationManager::Instance();
    localization.ResetCurrentLanguage();
    localization.Cleanup();
    localization.LoadBuildInData();
}

void LanguageDemo::RefreshLabels() {
    // Each label keeps its id; setting it again passes the arguments along.
    for (LocalizedText* label : Owner().GetAllInChildren<LocalizedText>())
        label->SetTextId(label->TextId(), arguments);
}

} // namespace Nimbra
