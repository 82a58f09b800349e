/*
 * Pushes made-up SDL events and signals through the desktop event pump and checks what the
 * engine's input and application make of them. Send queues the events, pumps them and steps the
 * app once, so the results can be read right after it.
 */
#include "Desktop/Events.h"

#include "Desktop/OffScreenWindow.h"
#include "Support/TestApp.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

namespace Tests {
namespace {

using namespace Engine;

class Events : public testing::Test {
protected:
    // An empty round first takes in whatever SDL has already queued.
    Events() { Send({}); }

    void Send(std::initializer_list<SDL_Event> events) {
        // SDL_PushEvent wants a pointer to a mutable event, and the list's elements are const, so
        // each one is copied.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        Desktop::PumpEvents(*window);
        app.Step();
    }

    const std::shared_ptr<Desktop::Window> window = OffScreenWindow({200, 100});
    TestApp app;
    const Input& input = Input::Current();
};

TEST_F(Events, MouseAndFingersArriveAsScreenPointsAndStayApart) {
    Send({{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25F, .y = 0.25F}},
          {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8, .x = 0.5F, .y = 1}},
          {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}});
    ASSERT_EQ(input.Touches().size(), 2);
    // SDL gives fingers as fractions from the top left, while the engine counts upwards from the
    // bottom: 0.25 of 200 is 50, and 0.75 of 100 is 75.
    EXPECT_EQ(input.Touches()[0].position, Vec2(50, 75));
    // The right button is down, but only the left one counts as the mouse being held.
    EXPECT_FALSE(input.MouseHeld());

    Send({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}}});
    EXPECT_TRUE(input.MousePressed());
    EXPECT_NEAR(input.MousePosition().x, 10, 1);
    EXPECT_NEAR(input.MousePosition().y, 80, 1);
}

TEST_F(Events, OnlyTheGameWindowsCloseQuits) {
    // The loaders' hidden windows are other windows of the same program.
    const SDL_Event other{
        .window = {.type = SDL_WINDOWEVENT, .windowID = window->Id() + 1, .event = SDL_WINDOWEVENT_CLOSE}};
    Send({other});
    EXPECT_FALSE(Application::Current().QuitRequested());

    Send({{.window = {.type = SDL_WINDOWEVENT, .windowID = window->Id(), .event = SDL_WINDOWEVENT_CLOSE}}});
    EXPECT_TRUE(Application::Current().QuitRequested());
}

TEST_F(Events, ASignalToEndQuitsLikeClosingTheWindow) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // Starts afresh, so that the second signal cannot pass on the quit request left by the
        // first.
        app.Restart();
        // Left to its default action, either signal would end the test program here.
        std::raise(signal);
        Send({});
        EXPECT_TRUE(Application::Current().QuitRequested());
    }
}

} // namespace
} // namespace Tests
