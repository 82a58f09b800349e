/*
 * Checks a component that may exist only once in a scene, by way of a helper that runs deferred
 * calls. Instance throws when there is no helper, but gives nothing while the game quits. The
 * helper itself runs callbacks at the end of a frame or after a delay in game time.
 */
#include "Engine/Core/Time.h"
#include "Nimbra/Tools/Common/Helper/DeferredCallHelper.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace testing;

Object& AddHelper(std::string name) {
    return Object::Create(std::move(name)).Add<DeferredCallHelper>().Owner();
}

TEST(SceneSingleton, TheFirstIsTheInstanceUntilItIsDestroyed) {
    TestApp app;
    const Handle<Object> first = AddHelper("First");
    const Handle<Object> second = AddHelper("Second");
    app.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(DeferredCallHelper::Instance()->Owner().Name(), "First");
    EXPECT_EQ(app.Logged("First"), 1);

    first->DestroyImmediately();
    EXPECT_THAT(
        [] { DeferredCallHelper::Instance(); },
        ThrowsMessage<std::logic_error>(
            StrEq("Pre-instantiation missing. An instance of DeferredCallHelper is required to exist in the scene.")));

    AddHelper("Third");
    EXPECT_EQ(DeferredCallHelper::Instance()->Owner().Name(), "Third");
}

TEST(SceneSingleton, GivesNothingAndWarnsOfNothingOnceTheGameQuits) {
    struct LastWords : Component {
        void OnDestroy() override { *sawInstance = static_cast<bool>(DeferredCallHelper::Instance()); }
        bool* sawInstance = nullptr;
    };
    // Starts as true so that the false below proves that OnDestroy ran, and stands before app so
    // that it outlives the component that writes to it.
    bool sawInstance = true;
    TestApp app;
    Object::Create("Witness").Add<LastWords>().sawInstance = &sawInstance;
    AddHelper("Helper");
    app.Restart();
    EXPECT_FALSE(sawInstance);
    EXPECT_EQ(app.Logged("[warning]"), 0);
}

TEST(DeferredCalls, WaitForTheFrameOrForGameTimeAndCanBeStopped) {
    TestApp app;
    AddHelper("Helper");
    std::string calls;
    const auto helper = DeferredCallHelper::Instance();
    helper->WaitForEndOfFrame([&] { calls += "frame "; });
    helper->PerformWithDelay(0.5F, [&] { calls += "delay "; });
    helper->PerformWithDelay(0, [&] { calls += "stopped "; }).Stop();
    EXPECT_EQ(calls, "");

    // At scale 0 game time stands still: a second of waiting brings the end of a frame but nothing
    // of the 0.5 delay. Back at scale 1, a wait of 0.6 is enough.
    Time::SetScale(0);
    app.Wait(1);
    EXPECT_EQ(calls, "frame ");
    Time::SetScale(1);
    app.Wait(0.6);
    EXPECT_EQ(calls, "frame delay ");
}

} // namespace

} // namespace Tests
