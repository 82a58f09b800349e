/*
 * Restarts the application inside one test: what was saved in the preferences must come back,
 * while run state starts afresh and handles to old objects turn empty.
 */
#include "Engine/Storage/Preferences.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;

TEST(Application, ARestartFindsItsPreferencesAndNothingElse) {
    struct Counter {
        int value = 0;
    };
    TestApp app;
    const Handle<Object> object = Object::Create("Old");
    RunState<Counter>().value = 5;
    Preferences::Current().SetInt("count", 7);

    app.Restart();
    Object::Create("New");

    EXPECT_EQ(Preferences::Current().GetInt("count"), 7);
    EXPECT_EQ(RunState<Counter>().value, 0);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace Tests
