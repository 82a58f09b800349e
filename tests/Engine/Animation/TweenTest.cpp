/*
 * Runs tweens on an object over simulated time and checks where it stands at chosen moments. The
 * shared counter tells whether a tween reported its completion, as opposed to being killed or
 * ending with its target.
 */
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Time.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

struct Tweening : testing::Test {
    TestApp app;
    Object& object = Object::Create("Ball");
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweening, TakesItsStartAfterTheDelayAndLandsExactly) {
    Tweens::Move(object, {0.1F, 0, 0}, 1).SetDelay(0.5F).OnComplete(count);
    app.Wait(0.25);
    // Moved while the delay still runs, so the way to go is from -3.9 to 0.1. Half a second into
    // the move three quarters of those 4 units are done: -0.9.
    object.SetPosition({-3.9F, 0, 0});
    app.Wait(0.75);
    EXPECT_NEAR(object.Position().x, -0.9, 1e-3); // Out-quad is three quarters there at half time.
    app.Wait(0.5);
    EXPECT_EQ(object.Position().x, 0.1F);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ASequenceOnRealTimeRunsItsStepsInTurnWhileGameTimeStands) {
    Time::SetScale(0);
    // Runs on game time, which stands still, so x must stay 0 to the end.
    Tweens::MoveLocalX(object, 5, 0.1F);
    Tweens::Sequence(object, {Tweens::ScaleX(object, 3, 0.5F), Tweens::ScaleY(object, 5, 1).SetEase(Ease::Linear)})
        .UseRealTime()
        .OnComplete(count);
    app.Wait(1);
    EXPECT_EQ(object.LocalScale().x, 3);
    // The second step starts at 0.5 seconds and is half done at 1: midway from 1 to 5.
    EXPECT_NEAR(object.LocalScale().y, 3, 1e-3);
    app.Wait(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.Position().x, 0);
}

TEST_F(Tweening, LoopsSnapsAndIsKilledWithOrWithoutCompleting) {
    Tweens::RotateBy(object, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever).OnComplete(count);
    app.Wait(2.25);
    Tweens::Kill(object);
    app.Wait(0.1);
    // After 2.25 turns backwards the angle is -90, which reads as 270. The extra wait shows that a
    // killed tween leaves the object where it was.
    EXPECT_NEAR(object.LocalAngle(), 270, 0.01);
    EXPECT_EQ(completions, 0);

    Tweens::MoveLocalY(object, 10, 1).SetSnapping().OnComplete(count);
    app.Wait(0.3);
    // Out-quad at 0.3 gives 1 - 0.7 * 0.7 = 0.51, so 5.1 is snapped to 5.
    EXPECT_EQ(object.Position().y, 5);
    Tweens::Complete(object);
    EXPECT_EQ(object.Position().y, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, PunchAndShakeComeBackToRest) {
    Tweens::PunchScale(object, Vec3{0.5F}, 1, 10, 1);
    Tweens::ShakePosition(object, {}, 1);
    app.Wait(0.1);
    EXPECT_NE(object.LocalScale(), Vec3{1});
    EXPECT_NE(object.Position(), Vec3{0});
    app.Wait(1);
    EXPECT_EQ(object.LocalScale(), Vec3{1});
    EXPECT_EQ(object.Position(), Vec3{0});
}

TEST_F(Tweening, EndsWithItsTargetAndAThrowingCallbackStopsNoOther) {
    Object& other = Object::Create("Other");
    Tweens::Scale(other, Vec3{2}, 0.1F).OnComplete([&] {
        // The target of another running tween dies in the middle of the update.
        object.DestroyImmediately();
        throw std::runtime_error("popped");
    });
    const Tween orphan = Tweens::Scale(object, Vec3{2}, 0.1F).OnComplete(count);
    Tweens::MoveY(other, 4, 0.1F);

    app.Wait(0.2);
    // Completing a tween whose target is gone must do nothing, not even call back.
    orphan.Complete();

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.Position().y, 4);
    EXPECT_THAT(app.TakeProblems(), testing::ElementsAre("[exception] Other: popped"));
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (const auto& ease : NamesOf(Ease{})) {
        for (int step = 0; step < 1000; ++step) {
            const float t = static_cast<float>(step) / 1000;
            // Steps of 0.001 may change the value by 0.02 at most. A steep curve passes; a gap
            // between two pieces of a curve does not.
            ASSERT_NEAR(Eased(ease.value, t), Eased(ease.value, t + 0.001F), 0.02) << ease.name << " at " << t;
        }
    }
}

} // namespace
} // namespace Tests
