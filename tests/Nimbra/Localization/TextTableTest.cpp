/*
 * Builds each catalogued scene and template and checks that the built-in English table has a text
 * for every id its labels name.
 */
#include "Engine/Assets/Catalogue.h"
#include "Engine/Scene/Template.h"
#include "Nimbra/Localization/LocalizedText.h"
#include "Nimbra/Localization/Manager/LocalizationManager.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;

/// Gives the number of labels that name an id.
template <class File>
int ExpectKnownIds() {
    int labels = 0;
    for (const std::string& address : Catalogue::Current().Addresses(File::Folder)) {
        const auto root = Catalogue::Current().Get<File>(address)->Build();
        // Inactive labels count too, since they may be shown later.
        for (const LocalizedText* label : root->template GetAllInChildren<LocalizedText>(Search::IncludeInactive)) {
            if (const std::string& id = label->TextId(); !id.empty()) {
                // An unknown id comes back as # plus the id, so that answer means there is no
                // text.
                EXPECT_NE(LocalizationManager::Instance().GetLocalizedText(id), "#" + id) << address;
                ++labels;
            }
        }
    }
    return labels;
}

TEST(EnglishTable, HasTheTextOfEveryLabel) {
    const TestApp app;
    LocalizationManager::Instance().LoadBuildInData();
    // Without a label to check, the test would pass on nothing.
    EXPECT_GT(ExpectKnownIds<SceneFile>(), 0);
    EXPECT_GT(ExpectKnownIds<Template>(), 0);
}

} // namespace
} // namespace Tests
