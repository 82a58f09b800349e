/*
 * Checks how a language is chosen, how the text table is filled from built-in files or the
 * catalogue, and how labels show its texts. Each test runs a TestApp on the small files from
 * WithTables and uses the single LocalizationManager. Choosing a language does not fill the table;
 * a load has to follow, and a catalogue load is a routine that must run to its end. An id without
 * a text comes back with # in front, which the tests use to see what the table holds.
 */
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Text.h"
#include "Nimbra/Localization/LocalizedText.h"
#include "Nimbra/Localization/Manager/LocalizationManager.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;
using testing::ElementsAre;
using testing::HasSubstr;

// The alias for pt is in capitals while the released language is in small letters, so Portuguese
// is found only if case is ignored.
constexpr auto Settings = R"({
    "releasedLanguages": ["en", "de", "pt-br", "zh-hant", "hi"],
    "languageAlias": [{"langCode": "pt", "alias": "PT-BR"}, {"langCode": "zh-hant", "alias": "zh-hant"}]
})";

// The settings are given under both the built-in and the catalogue name. French has no table at
// all, "twice" joins two tables that both define hi, and "damaged" points to an asset that does
// not exist. The text "broken" has an unclosed brace for the formatting test.
TestApp::Setup WithTables() {
    return {.files = {
                {"builtin/LanguageSetting.json", Settings},
                {"LanguageSetting.asset.json", Settings},
                {"builtin/en/splash_common.json", R"({"hi": "Hi", "score": "{1}: {0}", "broken": "{0"})"},
                {"builtin/de/splash_common.json", R"({"hi": "Hallo"})"},
                {"Text/de.json", R"({"assets": ["builtin/de/splash_common", "Text/de/more"]})"},
                {"Text/de/more.json", R"({"bye": "Tschüss"})"},
                {"Text/twice.json", R"({"assets": ["builtin/de/splash_common", "builtin/en/splash_common"]})"},
                {"Text/damaged.json", R"({"assets": ["Text/nowhere"]})"},
            }};
}

LocalizationManager& Manager() {
    return LocalizationManager::Instance();
}

void LoadFromCatalogue(TestApp& app) {
    // The load is a routine, so a component is needed to run it.
    const RoutineHandle load = Object::Create("Loader").Add<Component>().StartRoutine(Manager().LoadBundleData());
    // A fatal check here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(app.WaitUntil([&] { return !load.IsRunning(); }));
}

TEST(Localization, ChoosesTheLanguage) {
    struct Case {
        SystemLanguage device;
        std::string locale;
        std::string storedBefore;
        std::string chosen;
        std::string storedAfter;
    };
    // A stored language wins even if it is not released, as with xx. French is not released and
    // falls back to en without storing it, while a match is stored. With an unknown device
    // language the locale tag decides, and zh-Hant-TW gives zh-hant.
    const std::vector<Case> cases{
        {SystemLanguage::German, "", "", "de", "de"},
        {SystemLanguage::Hindi, "", "", "hi", "hi"},
        {SystemLanguage::Portuguese, "", "", "pt-br", "pt-br"},
        {SystemLanguage::French, "", "", "en", ""},
        {SystemLanguage::German, "", "xx", "xx", "xx"},
        {SystemLanguage::Unknown, "zh-Hant-TW", "", "zh-hant", "zh-hant"},
        {SystemLanguage::Unknown, "", "", "en", ""},
    };
    TestApp app{WithTables()};
    Manager().LoadBuildInData();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{NameOf(c.device)} + " " + c.locale + " " + c.storedBefore);
        app.device->language = c.device;
        app.device->localeTag = c.locale;
        Manager().ChangeCurrentLanguage(c.storedBefore);
        // With false the choice is only read; with true it may also be stored. The reading call
        // must come first, or the check of the untouched preference would see the stored value.
        EXPECT_EQ(Manager().GetCurrentLanguage(false), c.chosen);
        EXPECT_EQ(Preferences::Current().GetString("preferred_lang"), c.storedBefore);
        EXPECT_EQ(Manager().GetCurrentLanguage(true), c.chosen);
        EXPECT_EQ(Preferences::Current().GetString("preferred_lang"), c.storedAfter);
    }
}

TEST(Localization, AFallbackToEnglishHoldsUntilCleanup) {
    TestApp app{WithTables()};
    Manager().ChangeCurrentLanguage("fr");
    Manager().LoadBuildInData();
    EXPECT_THAT(app.TakeProblems(),
                ElementsAre("[error] Language resource fr not found in apk, use english as fallback"));

    Manager().ChangeCurrentLanguage("de");
    Manager().LoadBuildInData();
    // The earlier fallback still holds: German is chosen and has a table, but the load gives
    // English.
    EXPECT_EQ(Manager().GetLocalizedText("hi"), "Hi");

    Manager().Cleanup();
    // Cleanup empties the table as well as ending the fallback, so the next load gives German.
    EXPECT_EQ(Manager().GetLocalizedText("hi"), "#hi");
    Manager().LoadBuildInData();
    EXPECT_EQ(Manager().GetLocalizedText("hi"), "Hallo");
    // An empty id gets its own answer, not a lone #.
    EXPECT_EQ(Manager().GetLocalizedText(""), "not found:");
}

TEST(Localization, ACatalogueLoadReplacesTheTableUnlessItFails) {
    struct Case {
        std::string language;
        std::string texts;
        std::string problem;
    };
    // The order matters, because each row starts with the table left by the row before. The
    // damaged load fails and leaves the German texts; twice replaces them, keeps the first hi and
    // has no bye.
    const std::vector<Case> cases{
        {"de", "Hallo Tschüss", ""},
        {"damaged", "Hallo Tschüss", ""},
        {"twice", "Hallo #bye", "\"hi\" occurs twice"},
        {"fr", "Hi #bye", "fr not found in asset bundle"},
    };
    TestApp app{WithTables()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Manager().ChangeCurrentLanguage(c.language);
        LoadFromCatalogue(app);
        EXPECT_EQ(Manager().GetLocalizedText("hi") + " " + Manager().GetLocalizedText("bye"), c.texts);
        if (c.problem.empty())
            EXPECT_THAT(app.TakeProblems(), ElementsAre());
        else
            EXPECT_THAT(app.TakeProblems(), ElementsAre(HasSubstr(c.problem)));
    }
}

TEST(LocalizedText, AStaticLabelIsRightBeforeItIsFirstDrawn) {
    TestApp app{WithTables()};
    Object& root = app.Spawn(R"({"children": [
        {"name": "Early", "components": {"Text": {}, "LocalizedText": {"textId": "hi"}}},
        {"name": "Table", "components": {"TextTableLoader": {}}},
        {"name": "Late", "active": false, "components": {"Text": {"text": "draft"}, "LocalizedText": {"textId": "hi"}}}
    ]})");
    // Checked before any step, although this label stands ahead of the table loader among the
    // children.
    EXPECT_EQ(root.Find("Early")->Require<Text>().GetText(), "Hi");
    app.Step();
    // The draft text must be gone as soon as the label becomes active, with no step in between.
    root.Find("Late")->SetActive(true);
    EXPECT_EQ(root.Find("Late")->Require<Text>().GetText(), "Hi");
}

TEST(LocalizedText, FormatsAndWrapsItsText) {
    TestApp app{WithTables()};
    const Object& object =
        app.Spawn(R"({"components": {"TextTableLoader": {}, "Text": {}, "LocalizedText": {"staticText": false}}})");
    auto& label = object.Require<LocalizedText>();
    const Text& shown = object.Require<Text>();

    // The text "{1}: {0}" puts the second value first. The braces in the value {7} are shown as
    // they are and not read as a placeholder.
    label.SetTextId("score", {"{7}", "Ada"});
    EXPECT_EQ(shown.GetText(), "Ada: {7}");
    // An empty id, a broken text and too few values all leave the last good text on the label,
    // even after the next step.
    label.SetTextId("", {});
    EXPECT_ANY_THROW(label.SetTextId("broken", {"1"}));
    EXPECT_ANY_THROW(label.SetTextId("score", {}));
    app.Step();
    EXPECT_EQ(shown.GetText(), "Ada: {7}");

    label.SetMaterial("Outline");
    label.SetGradient("Gold");
    // Plain text is not looked up, although hi is also an id in the table. The gradient tag goes
    // inside the material tag.
    label.SetPlainText("hi");
    EXPECT_EQ(shown.GetText(), "<material=Outline><gradient=Gold>hi</gradient></material>");
    // The shown text is rebuilt at once and keeps its material.
    label.ClearGradient();
    EXPECT_EQ(shown.GetText(), "<material=Outline>hi</material>");
}

} // namespace
} // namespace Tests
