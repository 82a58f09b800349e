/*
 * Checks three small components that react to being shown, hidden or called by name: one hides its
 * object after a delay, one hides another object while its own is shown, and one runs the action
 * bound to an event's name. Each test spawns its objects from scene data and then looks at which
 * are active.
 */
#include "Nimbra/Tools/Common/Animation/ComplexAnimationEventReceiver.h"
#include "Nimbra/Tools/Common/Miscellaneous/AutoHide.h"
#include "Nimbra/Tools/Common/Miscellaneous/HideWhileShown.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;

TEST(AutoHide, StartsItsWaitAnewEachTimeAndGoesWithItsComponent) {
    TestApp app;
    Object& note = app.Spawn(R"({"components": {"AutoHide": {"delay": 1}}})");
    app.Wait(0.8);
    note.SetActive(false);
    note.SetActive(true);
    // Together the two waits of 0.8 exceed the delay of 1, so the note is still shown only because
    // activating it began the wait anew. 0.8 + 0.3 then ends it.
    app.Wait(0.8);
    EXPECT_TRUE(note.IsActive());
    app.Wait(0.3);
    EXPECT_FALSE(note.IsActive());

    note.SetActive(true);
    note.Require<AutoHide>().SetEnabled(false);
    EXPECT_FALSE(note.IsActive());
}

TEST(HideWhileShown, HidesItsTargetOnlyWhileShownAndLeavesAHiddenOneHidden) {
    TestApp app;
    Object& root = app.Spawn(R"({"children": [
        {"name": "Screen", "active": false, "components": {"HideWhileShown": {"target": "../Tool"}}},
        {"name": "Tool"},
        {"name": "Lonely", "components": {"HideWhileShown": {"target": "../Gone"}}},
        {"name": "Gone"}
    ]})");
    Object& screen = *root.Find("Screen");
    Object& tool = *root.Find("Tool");
    screen.SetActive(true);
    EXPECT_FALSE(tool.IsActive());
    screen.SetActive(false);
    EXPECT_TRUE(tool.IsActive());

    // The tool is now hidden before the screen comes, so closing the screen must not bring it
    // back.
    tool.SetActive(false);
    screen.SetActive(true);
    screen.SetActive(false);
    EXPECT_FALSE(tool.IsActive());

    // A target that is gone is no fault.
    root.Find("Gone")->Destroy();
    app.Wait(0.1);
    root.Find("Lonely")->SetActive(false);
    root.Find("Lonely")->SetActive(true);
}

TEST(ComplexAnimationEventReceiver, RunsOnlyTheFirstBindingOfAName) {
    TestApp app;
    Object& object = app.Spawn(R"({"components": {"ComplexAnimationEventReceiver": {"events": [
        {"eventName": "mute"},
        {"eventName": "hide", "action": [{"target": "A", "call": "SetActive", "with": false}]},
        {"eventName": "hide", "action": [{"target": "B", "call": "SetActive", "with": false}]},
        {"eventName": "mute", "action": [{"target": "B", "call": "SetActive", "with": false}]}
    ]}}, "children": [{"name": "A"}, {"name": "B"}]})");
    // The search ends at the first mute, which has no action, so the later one never hides B.
    // Likewise hide reaches only A, and an unknown name does nothing.
    for (const char* name : {"mute", "hide", "unknown"})
        object.Require<ComplexAnimationEventReceiver>().OnComplexStringEvent(name);
    EXPECT_FALSE(object.Find("A")->IsActive());
    EXPECT_TRUE(object.Find("B")->IsActive());
}

} // namespace
} // namespace Tests
