/*
 * Runs coroutines and writes down the frame in which each part goes on. Routines belong to a
 * component and end with it; tasks carry a value or an error to whoever awaits them. The tests
 * step the app by hand, so the frame numbers are exact.
 */
#include "Engine/Async/Later.h"
#include "Engine/Core/Time.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Routines : testing::Test {
    Routine WaitInEveryWay() {
        Mark();
        co_await EndOfFrame{};
        Mark();
        co_await NextFrame{};
        Mark();
        co_await Nested(0.5F);
        co_await RealSeconds{0.5F};
        Mark();
        co_await Until{[] { return true; }};
        co_await Until{[] { return Time::Frame() == 100; }};
        Mark();
        const auto answer = AnswerLater([] { return 7; });
        frames.push_back(co_await answer);
    }

    Routine Nested(float seconds) {
        co_await Seconds{seconds};
        Mark();
    }

    // Stops itself while it is running: the first mark is still made, since a coroutine can be
    // left only at a wait, and the second must never come.
    Routine StopInTheMiddle(std::function<void()> stop) {
        co_await NextFrame{};
        stop();
        Mark();
        co_await NextFrame{};
        Mark();
    }

    Routine CallOneThatThrows() {
        co_await Throw();
        Mark();
    }

    static Routine Throw() {
        co_await NextFrame{};
        throw std::runtime_error("tripped");
    }

    void Mark() { frames.push_back(static_cast<int>(Time::Frame())); }

    // Declared before the app and so destroyed after it: routines that die with the app can still
    // refer to it.
    std::vector<int> frames;
    TestApp app;
    Component& host = Object::Create("Host").Add<Component>();
};

// The first part runs at once, in frame 0. Half a second of game time at half speed takes 60
// frames, from 2 to 62; half a second of real time takes 30 more, to 92. The last entry, 7, is the
// answer and not a frame.
TEST_F(Routines, EachWaitEndsInItsFrameAndOnItsClock) {
    Time::SetScale(0.5F);
    const RoutineHandle routine = host.StartRoutine(WaitInEveryWay());
    EXPECT_THAT(frames, ElementsAre(0));

    app.RunFrames(101);

    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 62, 92, 100, 7));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, OneThatStopsItselfGoesOnToItsNextWait) {
    const std::function<void(Component&)> ways[] = {
        [](Component& self) { self.StopAllRoutines(); },
        [](Component& self) { self.Owner().SetActive(false); },
        [](Component& self) { self.Owner().DestroyImmediately(); },
    };
    for (const auto& way : ways) {
        frames.clear();
        auto& self = Object::Create("Self").Add<Component>();
        self.StartRoutine(StopInTheMiddle([&] { way(self); }));
        app.RunFrames(3);
        EXPECT_EQ(frames.size(), 1U);
    }
}

TEST_F(Routines, AnErrorEndsTheWholeChainAndNoOtherRoutine) {
    host.StartRoutine(CallOneThatThrows());
    host.StartRoutine(Nested(0));
    // Stopped before its wait is over, so it leaves no mark; the single mark comes from the
    // routine above.
    host.StartRoutine(Nested(0)).Stop();

    app.RunFrames(3);

    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_THAT(app.TakeProblems(), ElementsAre("[exception] Host: tripped"));
}

// A coroutine keeps its parameters in its frame, so the count of the shared pointer tells whether
// the frame still exists. A range_error becomes an ordinary value here; any other error passes on
// into the returned task.
Task<std::string> Describe(Task<int> number, std::shared_ptr<int> /*heldByTheFrame*/ = {}) {
    try {
        co_return std::to_string(co_await number);
    } catch (const std::range_error& error) {
        co_return error.what();
    }
}

TEST(Tasks, PassOnValuesAndErrorsAndLogOnlyWhatNobodyHasSeen) {
    TestApp app;
    const auto good = Describe(AnswerLater([] { return 4; }));
    const auto caught = Describe(AnswerLater([]() -> int { throw std::range_error("too many"); }));
    // The returned task is thrown away, so its error can reach nobody and must be logged.
    Describe(AnswerLater([]() -> int { throw std::runtime_error("unheard"); }));
    EXPECT_FALSE(good.IsDone());

    app.Step();

    EXPECT_EQ(good.Result(), "4");
    EXPECT_EQ(caught.Result(), "too many");
    EXPECT_THAT(app.TakeProblems(), ElementsAre("[exception] unheard"));
}

TEST(Tasks, ThatAreNeverAnsweredGoWithTheApplication) {
    TestApp app;
    const auto witness = std::make_shared<int>();
    Describe(AnswerLater([] { return 1; }), witness);
    // One owner is the test, the other the waiting coroutine.
    EXPECT_EQ(witness.use_count(), 2);
    app.Restart();
    EXPECT_EQ(witness.use_count(), 1);
}

} // namespace
} // namespace Tests
