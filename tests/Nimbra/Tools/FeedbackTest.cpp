#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Toggle.h"
#include "Nimbra/Tools/Common/Feedback/ScalePunchFeedback.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;

struct Plays {
    std::string steps;
    char step = ' ';
};

/// Notes the step of the test in which it is played.
struct NotedFeedback : FeedbackBase {
    void StartFeedback() override { RunState<Plays>().steps += RunState<Plays>().step; }
    void StopFeedback() override {}
};

// Makes the type known to the scene data, which adds the component by its name.
const ComponentType<NotedFeedback> NotedFeedbackType;

TEST(Feedback, PlaysWhenItsModeSays) {
    // c: created, s: started, w: waited, e: enabled again, b: button clicked, t: toggled on by code, o: toggled off,
    // p: toggled on by the player, d: destroyed.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{}", "s"},
        {R"({"delay": 0.5})", "w"},
        {R"({"feedbackMode": "OnEnable"})", "ce"},
        {R"({"feedbackMode": "OnClick"})", "b"},
        {R"({"feedbackMode": "OnToggle"})", "p"},
        {R"({"feedbackMode": "OnToggle", "toggleOn": false})", "o"},
        {R"({"feedbackMode": "OnDestroyed"})", "d"},
        {R"({"feedbackMode": "Manual"})", ""},
    };
    TestApp app;
    for (const auto& [fields, expected] : cases) {
        // Spawning can already play the feedback, so the record is emptied and set to c
        // beforehand.
        Plays& plays = RunState<Plays>() = {"", 'c'};
        Object& object = app.Spawn(R"({"components": {"Button": {}, "Toggle": {}, "NotedFeedback": )" + fields + "}}");
        // The order matters, as all steps act on one object. The x steps prepare the next one, and
        // a play during them would add an x that no case expects. Turning the toggle on plays
        // nothing at t, but does at p, because the object has been selected in between. A delay of
        // 0.5 ends in w: 0.4 is too short, 0.4 + 0.2 is enough.
        const std::vector<std::pair<char, std::function<void()>>> steps{
            {'s', [&] { app.Wait(0.4); }},
            {'w', [&] { app.Wait(0.2); }},
            {'x', [&] { object.SetActive(false); }},
            {'e', [&] { object.SetActive(true); }},
            {'b', [&] { object.Require<Button>().onClick.Emit(); }},
            {'t', [&] { object.Require<Toggle>().SetIsOn(true); }},
            {'o', [&] { object.Require<Toggle>().SetIsOn(false); }},
            {'x', [&] { EventSystem::Select(&object); }},
            {'p', [&] { object.Require<Toggle>().SetIsOn(true); }},
            {'d', [&] { object.DestroyImmediately(); }},
        };
        for (const auto& [letter, run] : steps) {
            plays.step = letter;
            run();
        }
        EXPECT_EQ(plays.steps, expected) << fields;
    }
}

TEST(Feedback, ARepeatedEffectLeavesItsObjectAtRest) {
    TestApp app;
    for (const std::string feedback :
         {R"("ScalePunchFeedback": {})", R"("ShakeFeedback": {})", R"("ShakeFeedback": {"shakeMode": "Rotation"})",
          R"("ShakeFeedback": {"shakeMode": "Scale"})"}) {
        SCOPED_TRACE(feedback);
        const Object& object = app.Spawn(R"({"scale": 2, "components": {)" + feedback + "}}");
        const auto atRest = [&] {
            return object.LocalScale() == Vec3{2} && object.LocalPosition() == Vec3{0} &&
                   object.LocalRotation() == Vec3{0};
        };
        app.RunFrames(3);
        EXPECT_FALSE(atRest());
        // Starts again while the first run is under way. If the second run took the displaced
        // state for its rest, the object would not come back to scale 2 and zero.
        object.Require<FeedbackBase>().StartFeedback();
        app.Wait(1.1);
        EXPECT_TRUE(atRest());
    }
}

} // namespace
} // namespace Tests
