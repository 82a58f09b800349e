/*
 * Checks the order in which the event bus calls its listeners and what happens when they change
 * it, throw or disappear while it publishes. The listeners of the fixture each add a letter to a
 * string, and Publish clears that string first and returns it, so a result such as "aba!" shows
 * who was called and in what order.
 */
#include "Nimbra/Tools/Common/EventBus/EventBus.h"

#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {

namespace {

using namespace Nimbra;

constexpr auto Key = EventBusEventType::DRESSING_DATA_UPDATED;

struct EventBusTest : testing::Test {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    // Needs a char as the first parameter, so it must not be subscribed where a test publishes
    // without any.
    void Echo(EventBusParameters parameters) { heard += std::any_cast<char>(parameters[0]); }
    // The action is cleared before it runs, so a publish from inside it passes here without
    // starting it again.
    void ActOnce() {
        if (const auto act = std::exchange(action, nullptr))
            act();
    }

    std::string Publish(EventBusEventType key = Key) {
        heard.clear();
        bus.Publish(key, std::array{std::any{'!'}});
        return heard;
    }

    TestApp app;
    EventBus& bus = EventBus::Instance();
    const EventBusListener a{this, &EventBusTest::A};
    const EventBusListener b{this, &EventBusTest::B};
    const EventBusListener actOnce{this, &EventBusTest::ActOnce};
    std::function<void()> action;
    std::string heard;
};

TEST_F(EventBusTest, RunsListenersInOrderAndRemovesTheFirstEqualOne) {
    for (const EventBusListener& listener : {a, b, a, {this, &EventBusTest::Echo}})
        bus.Subscribe(Key, listener);
    // This other event reaches the listeners of Key as well, while OBJECT_FOUND does not.
    EXPECT_EQ(Publish(EventBusEventType::DRESSING_CURRENT_BACKGROUND_UPDATED), "aba!");
    EXPECT_EQ(Publish(EventBusEventType::OBJECT_FOUND), "");
    // A newly built listener equals a if object and method match. The first a goes and the later
    // one stays.
    bus.UnSubscribe(Key, {this, &EventBusTest::A});
    EXPECT_EQ(Publish(), "ba!");
}

TEST_F(EventBusTest, ChangesWaitForTheOutermostPublish) {
    bus.Subscribe(Key, actOnce);
    bus.Subscribe(Key, a);
    action = [this] {
        bus.UnSubscribe(Key, a);
        bus.Subscribe(Key, b);
        bus.Publish(Key);
    };
    // The inner publish still calls a and not b, and then the outer one reaches a too, which gives
    // "aa". The changes apply after that.
    EXPECT_EQ(Publish(), "aa");
    EXPECT_EQ(Publish(), "b");
}

TEST_F(EventBusTest, AListenersErrorReachesThePublisherAndLosesNoChange) {
    bus.Subscribe(Key, actOnce);
    action = [this] {
        bus.Subscribe(Key, a);
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(Publish(), std::runtime_error);
    bus.Subscribe(Key, b);
    // The subscription of a was made before the throw and comes ahead of b.
    EXPECT_EQ(Publish(), "ab");
}

TEST_F(EventBusTest, SurvivesADestroyedListenerAndBeingClearedByOne) {
    struct Doomed : Engine::Component {
        void Hear() { ADD_FAILURE(); }
    };
    Doomed& doomed = Engine::Object::Create("Doomed").Add<Doomed>();
    for (const EventBusListener& listener : {{&doomed, &Doomed::Hear}, actOnce, a})
        bus.Subscribe(Key, listener);
    doomed.Owner().Destroy();
    // The step completes the destruction. The listener is still subscribed and must be skipped.
    app.Step();
    action = [this] { bus.Clear(); };
    // The clearing waits for the publish to end, so a is still called this once.
    EXPECT_EQ(Publish(), "a");
    EXPECT_EQ(Publish(), "");
}

} // namespace

} // namespace Tests
