/*
 * Pins down the order in which components hear of their life-cycle steps, and that this order
 * holds when a step destroys, switches, moves or throws. Probes write their steps into a journal,
 * and each test compares that text with the expected one. Reading the journal also empties it, so
 * a test drops the entries of its setup by taking them before the part that counts.
 */
#include "Engine/Data/Json.h"
#include "Engine/Probe.h"
#include "Engine/Scene/Scene.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;

constexpr std::string_view Family = R"({"name": "P", "components": {"Probe": {}}, "children": [
    {"name": "A", "components": {"Probe": {}}}, {"name": "B", "components": {"Probe": {}}}]})";

TEST(LifeCycle, StepsRunInOrderAndAnInactiveObjectWaitsForItsFirstActivation) {
    TestApp app;
    Object& parent = app.Spawn(R"({"name": "P", "components": {"Probe": {}}, "children": [
        {"name": "A", "components": {"Probe": {}}}, {"name": "B", "active": false, "components": {"Probe": {}}}]})");
    // Create reaches the whole active tree before the first Enable; B is inactive and gets
    // neither.
    EXPECT_EQ(Probe::TakeJournal(), "P.Create A.Create P.Enable A.Enable");
    app.Step();
    EXPECT_EQ(Probe::TakeJournal(), "P.Start A.Start P.Update A.Update");

    app.Find("P/B").SetActive(true);
    app.Get<Probe>("P/A").SetEnabled(false);
    Application::Current().SetFocus(false);
    // Only enabled components hear of the lost focus, so A is missing.
    EXPECT_EQ(Probe::TakeJournal(), "B.Create B.Enable A.Disable P.Blur B.Blur");

    const Handle<Probe> probe = app.Get<Probe>("P/B");
    // Destroy takes effect late in the next step: until then the handle holds, and B still gets
    // its Start and Update. A is disabled already, so it goes to Destroy without another Disable.
    parent.Destroy();
    EXPECT_TRUE(probe);
    app.Step();
    EXPECT_EQ(Probe::TakeJournal(), "B.Start P.Update B.Update P.Disable B.Disable P.Destroy A.Destroy B.Destroy");
    EXPECT_THROW(probe->Owner(), std::logic_error);
}

/// Whatever happened, a component's steps must read as a whole life.
void ExpectAWholeLife(const std::string& journal, const std::string& name) {
    std::string life;
    std::istringstream entries{journal};
    for (std::string entry; entries >> entry;) {
        if (entry.starts_with(name))
            life += entry.substr(name.size());
    }
    // The pattern must match the whole text. It may be empty, since N exists only where a deed
    // adds it. Each Enable needs its Disable before the Destroy, but a component may be destroyed
    // without ever being enabled.
    EXPECT_THAT(life, testing::MatchesRegex("(Create(Enable(Start)?(Update)*Disable)*Destroy)?"))
        << name << ": " << journal;
}

TEST(LifeCycle, AnyStepMayDestroyOrSwitchAnyObject) {
    const std::map<std::string, std::function<void(Object&)>> deeds{
        {"destroys", [](Object& victim) { victim.Destroy(); }},
        {"destroys at once", [](Object& victim) { victim.DestroyImmediately(); }},
        {"deactivates", [](Object& victim) { victim.SetActive(false); }},
        {"moves", [](Object& victim) { victim.SetParent(nullptr); }},
        {"adds a child to", [](Object& victim) { Object::Create("N", &victim).Add<Probe>(); }},
    };
    TestApp app;
    for (const std::string step : {"Create", "Enable", "Start", "Update", "Disable", "Destroy"}) {
        for (const char* victim : {".", "../B", ".."}) {
            for (const auto& deed : deeds) {
                SCOPED_TRACE("In " + step + ", A " + deed.first + " " + victim);
                // The action refers to variables of these loops, so it has to run within this
                // round. In A.Create it already looks up B, so the whole tree must stand before
                // the first Create.
                Probe::On("A." + step, [&](Object& self) { deed.second(*self.Find(victim)); });
                app.Spawn(Family);
                app.RunFrames(2);
                // The list is read afresh each time, because a Disable or Destroy step run from
                // here may itself remove objects or turn one into a new root.
                while (!Scene::Current().Roots().empty())
                    Scene::Current().Roots().front()->DestroyImmediately();
                app.Step();

                const std::string journal = Probe::TakeJournal();
                for (const char* name : {"P.", "A.", "B.", "N."})
                    ExpectAWholeLife(journal, name);
            }
        }
    }
}

TEST(LifeCycle, AComponentHearsNoMoreOfAnEventOnceAnEarlierListenerHasSwitchedItOff) {
    Signal<> tap;
    const auto listen = [&tap](Object& object) {
        auto& probe = object.Require<Probe>();
        probe.WhileEnabled(tap.Connect([&probe] { probe.Note("Tap"); }));
    };
    // Undoes either way of switching off. The call that finds nothing to change adds no entry, so
    // the journal shows a single B.Enable.
    const auto comeBack = [&](Object& victim) {
        victim.SetActive(true);
        victim.Require<Probe>().SetEnabled(true);
        listen(victim); // Connected during the event, so first called by the next one.
    };
    // The journals of two events, split by a bar. In the first, B is back on before its turn but
    // still hears nothing; in the second, a single B.Tap shows that the old connection did not
    // return beside the new one.
    const std::vector<std::tuple<std::string, std::function<void(Object&)>, std::string>> deeds{
        {"disables",
         [&](Object& victim) {
             victim.Require<Probe>().SetEnabled(false);
             comeBack(victim);
         },
         "A.Tap B.Disable B.Enable | A.Tap B.Tap"},
        {"deactivates",
         [&](Object& victim) {
             victim.SetActive(false);
             comeBack(victim);
         },
         "A.Tap B.Disable B.Enable | A.Tap B.Tap"},
        {"destroys", [](Object& victim) { victim.DestroyImmediately(); }, "A.Tap B.Disable B.Destroy | A.Tap"},
    };
    TestApp app;
    for (const auto& [name, deed, journal] : deeds) {
        SCOPED_TRACE("A " + name + " B");
        Object& family = app.Spawn(Family);
        listen(*family.Find("A"));
        listen(*family.Find("B"));
        Probe::TakeJournal();
        Probe::On("A.Tap", [&deed](Object& self) { deed(*self.Find("../B")); });
        tap.Emit();
        const std::string first = Probe::TakeJournal();
        tap.Emit();
        EXPECT_EQ(first + " | " + Probe::TakeJournal(), journal);
        family.DestroyImmediately();
    }
}

TEST(LifeCycle, AStepThatThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
    TestApp app;
    app.Spawn(Family);
    app.Step();
    Probe::TakeJournal();
    // The action runs once, so only the first of the two frames throws. B still updates in that
    // frame, and A updates again in the next.
    Probe::On("A.Update", [](Object&) { throw std::runtime_error("out of jam"); });

    app.RunFrames(2);

    EXPECT_EQ(Probe::TakeJournal(), "P.Update A.Update B.Update P.Update A.Update B.Update");
    EXPECT_THAT(app.TakeProblems(), ElementsAre("[exception] P/A: out of jam"));
}

TEST(LifeCycle, AnotherSceneReplacesAllButWhatIsKeptAndABrokenOneReplacesNothing) {
    TestApp app{
        {.files = {{"scenes/next.json", R"({"children": [{"name": "N", "components": {"Probe": {}}}]})"},
                   {"scenes/broken.json", R"({"children": [{"components": {"Probe": {"other": "Nobody"}}}]})"}}}};
    Object::Create("Old").Add<Probe>();
    Object& kept = Object::Create("Kept");
    kept.KeepAcrossScenes();
    const auto listener =
        Scene::Current().activeSceneChanged.Connect([&probe = kept.Add<Probe>()] { probe.Note("Changed"); });
    Probe::TakeJournal();

    // The journal was emptied just before, so anything that the failed load did to the old scene
    // would stand ahead of Old.Disable below.
    EXPECT_THROW(Scene::Current().Load("broken"), DataError);
    Scene::Current().Load("next");

    EXPECT_EQ(Probe::TakeJournal(), "Old.Disable Old.Destroy Kept.Changed N.Create N.Enable");
}

TEST(Hierarchy, SiblingOrderTagsAndCycles) {
    TestApp app;
    Object& parent = app.Spawn(R"({"name": "P", "children": [
        {"name": "C", "tag": "t", "repeat": 3}, {"name": "Off", "tag": "t", "active": false}]})");
    app.Find("P/C3").SetSiblingIndex(0);

    // With C3 moved to the front the order is C3, C1, C2, Off. The search follows it and leaves
    // out the inactive Off.
    EXPECT_THAT(Scene::Current().FindTagged("t"), ElementsAre(&app.Find("P/C3"), &app.Find("P/C1"), &app.Find("P/C2")));
    EXPECT_EQ(app.Find("P/C2").SiblingIndex(), 2);
    EXPECT_THROW(parent.SetParent(&app.Find("P/C1")), std::logic_error);
}

} // namespace
} // namespace Tests
