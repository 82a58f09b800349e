/*
 * Plays a small animation of a chest with a lid and checks states, events and tracks. Bools and
 * triggers set by the test choose the transitions, the tracks move the child named Lid, and a
 * Probe on the chest writes the calls of the events into a journal.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Probe.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

constexpr const char* ChestAnimation = R"({"bools": ["done"], "triggers": ["clicked"], "states": {
    "Shut": {"length": 1, "loop": true, "events": [{"time": 0, "call": "Note", "with": "Rattle"}],
             "transitions": [{"when": "done", "to": "Open"}, {"when": "clicked", "to": "Opening"}]},
    "Opening": {"length": 1, "events": [{"time": 1, "call": "Note", "with": "Opened"}], "transitions": [{"to": "Open"}],
                "tracks": [{"path": "Lid", "property": "y", "keys": [[0, 0], [1, 2]]}]},
    "Open": {"tracks": [{"path": "Lid", "property": "y", "keys": [[0, 2]]},
                        {"path": "Lid", "property": "scale", "keys": [[0, 0.5]]}],
             "transitions": [{"when": "clicked", "to": "Shut"}]}}})";

struct Animating : testing::Test {
    TestApp app{{.files = {{"animations/TestChest.json", ChestAnimation}}}};
    Object& chest =
        app.Spawn(R"({"name": "C", "components": {"Animator": {"animation": "TestChest"}, "Probe": {"enabled": false}},
        "children": [{"name": "Lid", "position": [0, 10], "scale": 4}]})");
    Animator& animator = chest.Require<Animator>();
    Object& lid = chest.Child(0);
};

// Shut loops every second, so 1.5 seconds bring a Rattle at 0 and at 1. The click leads to Opening
// and is used up there; otherwise it would lead on from Open to Shut.
TEST_F(Animating, ATriggerIsUsedOnceAndEventsFireOnceForEachPass) {
    app.Wait(1.5);
    animator.SetTrigger("clicked");
    app.Wait(0.5);
    // Tracks build on the lid's own pose: half of 2 is added to its height of 10. Its scale of 4
    // is later multiplied by 0.5.
    EXPECT_NEAR(lid.Position().y, 11, 1e-3);
    app.Wait(2);

    EXPECT_EQ(Probe::TakeJournal(), "C.Create C.Rattle C.Rattle C.Opened");
    EXPECT_EQ(animator.CurrentState(), "Open");
    EXPECT_NEAR(lid.Position().y, 12, 1e-3);
    EXPECT_EQ(lid.LocalScale().x, 2);
}

TEST_F(Animating, ABoolShowsItsStateInTheFirstFrameAndAnEventMaySwitchTheObjectOff) {
    animator.SetBool("done", true);
    app.Step();
    EXPECT_EQ(lid.Position().y, 12);

    Probe::On("C.Opened", [](Object& self) { self.SetActive(false); });
    animator.Play("Opening");
    app.Wait(2);
    chest.SetActive(true);
    // Switched on again, the animator is back in its first state, and no frame has run yet to lead
    // it on.
    EXPECT_EQ(animator.CurrentState(), "Shut");
    EXPECT_THROW(animator.SetTrigger("knocked"), std::runtime_error);
}

TEST_F(Animating, AnObjectThatLacksWhatTheAnimationNamesIsBrokenData) {
    // This object has no child named Lid, and the message must point to the place in the file.
    EXPECT_THAT([this] { app.Spawn(R"({"components": {"Animator": {"animation": "TestChest"}}})"); },
                testing::ThrowsMessage<DataError>(
                    testing::HasSubstr("TestChest.json: states.Opening.tracks[0].path: there is no")));
}

} // namespace
} // namespace Tests
