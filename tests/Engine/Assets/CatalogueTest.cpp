/*
 * Fills a catalogue with a few small files and checks how assets are found, kept and given back.
 * Loads finish in a later frame, so the tests step the app before they read results.
 */
#include "Engine/Assets/Catalogue.h"

#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

struct Cataloguing : testing::Test {
    // The folder notes-old begins like the labelled folder notes, but its file must not count
    // under the label.
    TestApp app{{.files = {{"catalogue.json", R"({"labels": {"note": "notes"}})"},
                           {"notes/b.json", "B"},
                           {"notes/a.json", "A"},
                           {"notes-old/c.json", "C"},
                           {"builtin/en/hello.json", "Hello"},
                           {"templates/Pebble.json", "{}"}}}};
    Catalogue& catalogue = Catalogue::Current();
};

TEST_F(Cataloguing, FindsByLabelAndAddressOnALaterFrameAndOnlyThroughItsIndex) {
    const auto labelled = catalogue.LoadLabel<TextAsset>("note");
    // On a disk this path would lead to the file; the index does not know it in this form, so the
    // load must fail.
    const auto escaping = catalogue.Load<TextAsset>("notes/../notes/a");
    const auto located = catalogue.Locate<TextAsset>("notes/a");
    const auto absent = catalogue.Locate<TextAsset>("notes/z");
    EXPECT_FALSE(labelled.IsDone());
    app.Step();

    ASSERT_EQ(labelled.Result().size(), 2U);
    // The name of the first and the text of the second show the order: a comes before b.
    EXPECT_EQ(labelled.Result()[0]->name + labelled.Result()[1]->text, "aB");
    EXPECT_THAT([&] { escaping.Result(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("notes/../notes/a")));
    EXPECT_THAT(located.Result(), testing::ElementsAre("notes/a"));
    EXPECT_TRUE(absent.Result().empty());
    EXPECT_EQ(catalogue.GetBuiltIn<TextAsset>("en/hello")->text, "Hello");
    EXPECT_EQ(catalogue.GetBuiltIn<TextAsset>("fr/hello"), nullptr);
}

TEST_F(Cataloguing, AnAssetLivesUntilItsLastLoadIsReleasedAndItsLastHolderLetsGo) {
    Asset<TextAsset> held;
    // Two loads of one asset count as two and need two releases.
    for (int load = 0; load < 2; ++load)
        catalogue.Load<TextAsset>("notes/a").Then([&](const auto& task) { held = task.Result(); });
    app.Step();
    const std::weak_ptr watched = held;

    catalogue.Release(held);
    EXPECT_EQ(catalogue.LoadCount(held), 1);
    catalogue.Release(held);
    // No load is left, yet the pointer held here keeps the asset alive.
    EXPECT_EQ(held->text, "A");
    held.reset();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Cataloguing, ReleasesOnlyItsOwnInstances) {
    const Handle<Object> own = catalogue.Instantiate("Pebble", nullptr);
    // Having the same name does not make an object an instance of the template.
    EXPECT_FALSE(catalogue.ReleaseInstance(Object::Create("Pebble")));
    EXPECT_TRUE(catalogue.ReleaseInstance(*own));
    EXPECT_FALSE(own);
}

} // namespace
} // namespace Tests
