/*
 * Checks the way from JSON text to live objects and records: templates with overrides, references
 * between objects, bound events, error messages and plain records. Scene data is strict, so an
 * unknown key or a reference that finds nothing raises a DataError, and no object is left behind.
 * Records read through FromJson are lenient about unknown keys and nulls, but not about numbers of
 * the wrong kind.
 */
#include "Engine/Assets/Catalogue.h"
#include "Engine/Probe.h"
#include "Engine/Scene/Scene.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SceneData, OverridesReachIntoNestedTemplatesAndReferencesStayWithTheirFile) {
    TestApp app{
        {.files = {{"templates/Card.json", R"({"components": {"Probe": {"number": 1, "object": "/Face"}}, "children": [
        {"name": "Face", "components": {"Probe": {"number": 2, "object": "/"}, "Probe#spare": {}}}]})"}}}};

    Object& table = app.Spawn(
        R"({"name": "Table", "layer": "UI", "components": {"Probe": {"other": "Ace/Face#extra"}}, "children": [
        {"template": "Card"},
        {"template": "Card", "name": "Ace", "components": {"Probe": {"number": 11}}, "overrides": {
            "Face": {"components": {"Probe": {"other": "/"}, "Probe#spare": null, "Probe#extra": {"number": 3}}}}}]})");

    EXPECT_EQ(app.Get<Probe>("Table/Card").number, 1);
    EXPECT_EQ(app.Get<Probe>("Table/Ace").number, 11);
    EXPECT_EQ(app.Get<Probe>("Table/Ace").object->Path(), "Table/Ace/Face");
    const auto& face = app.Get<Probe>("Table/Ace/Face");
    // A leading slash means the root of the file in which the reference is written. This one comes
    // from Card and leads to Ace; the override in the outer text also says "/", but leads to
    // Table.
    EXPECT_EQ(face.object->Path(), "Table/Ace");
    EXPECT_EQ(&face.other->Owner(), &table);
    // The override removes Probe#spare with null and adds Probe#extra, which leaves two along with
    // the plain Probe.
    EXPECT_EQ(face.Owner().Components().size(), 2U);
    // The layer is set on Table alone and passes down through both levels.
    EXPECT_EQ(face.Owner().GetLayer(), Layer::UI);
    EXPECT_EQ(table.Require<Probe>().other->number, 3);
}

TEST(SceneData, BoundEventsPassTheirArgumentsAndSurviveErrorsAndLostTargets) {
    TestApp app;
    auto& probe = app.Spawn(R"({"name": "P", "components": {"Probe": {"textEvent": [
        {"target": "A", "call": "Note"}, {"call": "Note", "with": "Fixed"}, {"target": "A", "call": "SetActive", "with": false}]}},
        "children": [{"name": "A", "components": {"Probe": {}}}]})")
                      .Require<Probe>();
    Probe::TakeJournal();

    Probe::On("A.Hello", [](Object&) { throw std::runtime_error("shy"); });
    probe.textEvent.Emit("Hello");
    // The first call passes on the event's own text, the second its fixed one, on P itself as it
    // names no target. The throw in the first does not stop the other two.
    EXPECT_EQ(Probe::TakeJournal(), "A.Hello P.Fixed A.Disable");
    EXPECT_THAT(app.TakeProblems(), testing::ElementsAre("[exception] P/A: shy"));

    app.Find("P/A").DestroyImmediately();
    probe.textEvent.Emit("Again");
    // Both calls bound to A drop out, while P's own still runs. A was inactive already, so no
    // second Disable comes before its Destroy.
    EXPECT_EQ(Probe::TakeJournal(), "A.Destroy P.Fixed");
}

TEST(SceneData, AFaultNamesItsFileAndPlaceAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> faults[] = {
        {R"("tag": )", "line 2"},
        {R"("colour": 1)", "children[Bad].colour: unknown key"},
        {R"("components": {"Prob": {}})", "children[Bad].components.Prob: unknown component type"},
        {R"("components": {"Probe": {"numbr": 1}})", "Probe.numbr: unknown field"},
        {R"("components": {"Probe": {"number": 3000000000}})", "Probe.number: expected a number from"},
        {R"("components": {"Probe": {"object": "../.."}})", R"(Probe.object: there is no object "../..")"},
        {R"("components": {"Probe": {"other": "/#x"}})", "has no Probe#x"},
        {R"("components": {"Probe": {"source": "../catalogue"}})",
         R"(Probe.source: the address "../catalogue" is not found)"},
        {R"("components": {"Probe": {"plainEvent": [{"call": "Nope"}]}})",
         R"(plainEvent[0].call: no component of "Bad" has)"},
        {R"("components": {"Probe": {"plainEvent": [{"call": "Note"}]}})", "needs an argument"},
        {R"("overrides": {"Ghost": {}})", "overrides.Ghost: there is no object"},
        {R"("template": "Loop")", "templates/Loop.json includes itself"},
        {R"("repeat": 200, "children": [{"repeat": 200}])", "too many objects"},
        {R"("position": )" + std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [fault, message] : faults) {
        // The fault is spliced into the second line, which the first case counts on, and into a
        // child with a name, so that the paths in the messages can say children[Bad].
        const std::string text =
            "{\"components\": {\"Probe\": {}}, \"children\": [\n{\"name\": \"Bad\", " + fault + "}]}";
        const TestApp app{{.files = {{"templates/T.json", text},
                                     {"templates/Loop.json", R"({"children": [{"template": "Loop"}]})"}}}};

        // The message starts with the file that was asked for, even where the fault lies in Loop.
        EXPECT_THAT(
            [] { Catalogue::Current().Get<Template>("T")->Instantiate(); },
            ThrowsMessage<DataError>(testing::AllOf(testing::StartsWith("templates/T.json: "), HasSubstr(message))));
        // The outer object has a valid Probe, yet not even that one gets its Create: the whole
        // template must be found good before any step runs.
        EXPECT_EQ(Probe::TakeJournal(), "");
        EXPECT_TRUE(Scene::Current().Roots().empty());
    }
}

struct Basket {
    static void Describe(Schema<Basket>& schema) {
        schema.Field("name", &Basket::name).Field("at", &Basket::at).Field("eggs", &Basket::eggs);
    }

    // A default other than the empty string shows whether a null leaves the field alone or clears
    // it.
    std::string name = "wicker";
    Vec3 at{0};
    std::vector<int> eggs;
};

TEST(Records, ReadLenientlyAndWriteInTheOrderOfTheirFields) {
    // The unknown key is skipped, the null keeps the default, and the partial vector keeps its
    // other two zeros. The fields come back in the order that Describe gives them, not that of the
    // input.
    const auto basket = FromJson<Basket>(R"({"eggs": [3, -1], "future": 1, "name": null, "at": {"y": 0.1}})", "basket");
    EXPECT_EQ(ToJson(basket), R"({"name":"wicker","at":{"x":0,"y":0.1,"z":0},"eggs":[3,-1]})");
    // The byte FF can never occur in UTF-8, so it is written as the replacement character U+FFFD,
    // whose three bytes are EF BF BD.
    EXPECT_EQ(ToJson(std::string{"a\"\xFF"}), "\"a\\\"\xEF\xBF\xBD\"");
    EXPECT_THAT([] { FromJson<Basket>(R"({"eggs": [1.5]})", "basket"); },
                ThrowsMessage<DataError>("basket: eggs[0]: expected a whole number"));
}

} // namespace
} // namespace Tests
