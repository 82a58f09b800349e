/*
 * Checks who hears a signal when listeners come, go or die while it is being raised, and how
 * broadcasts are kept apart. A Subscription ties a listener to its owner's life; a component can
 * hold one for as long as it is enabled or alive.
 */
#include "Engine/Core/Broadcast.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;

TEST(Signal, ItsListenersAreFixedWhenItIsRaisedExceptForThoseThatDie) {
    std::string heard;
    Signal<> signal;
    Subscription added;
    Subscription disconnected;
    std::optional<Subscription> destroyed;
    // The callback refers to the variable being set here, which works because it first runs at
    // Emit, after Connect has returned.
    Subscription first = signal.Connect([&] {
        first.Disconnect();
        added = signal.Connect([&] { heard += "added "; });
        disconnected.Disconnect();
        destroyed.reset();
        heard += "first ";
    });
    disconnected = signal.Connect([&] { heard += "disconnected "; });
    destroyed = signal.Connect([&] { heard += "destroyed "; });

    signal.Emit();
    signal.Emit();

    // In the first round the disconnected listener is still called, the destroyed one is not, and
    // the added one has to wait. The second round finds the added one alone.
    EXPECT_EQ(heard, "first disconnected added ");
}

TEST(Signal, MayDieBeforeItsSubscriptionEvenWhileItIsRaised) {
    std::optional<Signal<>> signal{std::in_place};
    int calls = 0;
    const auto killer = signal->Connect([&] { signal.reset(); });
    auto survivor = signal->Connect([&] { ++calls; });
    signal->Emit();
    // The signal is already gone, and disconnecting from it must do no harm.
    survivor.Disconnect();
    EXPECT_EQ(calls, 1);
}

TEST(Broadcast, IsKeyedByTypeAndTagAndBoundToAComponentsTime) {
    const TestApp app;
    std::string heard;
    auto& listener = Object::Create("Listener").Add<Component>();
    listener.WhileEnabled(
        Broadcast<int>::Subscribe("a", [&](int value) { heard += "enabled" + std::to_string(value); }));
    listener.WhileAlive(Broadcast<int>::Subscribe([&](int value) { heard += "alive" + std::to_string(value); }));
    const auto publish = [](int value) {
        Broadcast<int>::Publish("a", value);
        Broadcast<int>::Publish(value);
        // Neither another tag nor another type reaches the listeners, so no 9 may turn up in the
        // text.
        Broadcast<int>::Publish("b", 9);
        Broadcast<float>::Publish("a", 9);
    };

    publish(1);
    listener.SetEnabled(false);
    publish(2);
    listener.Owner().DestroyImmediately();
    publish(3);

    EXPECT_EQ(heard, "enabled1alive1alive2");
}

} // namespace
} // namespace Tests
