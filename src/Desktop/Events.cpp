/*
 * Drains SDL's queue and sorts what it finds: wishes to quit, changes of the game's own window,
 * and input. Follow turns window changes into calls on the application and the display, while
 * InputOf turns mouse, finger and key events into the engine's own, which are posted to Input.
 * Positions pass through ScreenPoint, which scales them to the engine's screen with y running
 * upwards.
 */
#include "Desktop/Events.h"

#include "Desktop/Window.h"
#include "Engine/Application.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"

#include <SDL.h>

namespace Desktop {

using namespace Engine;

namespace {

// Lies outside the points that positions within the window give, so that nothing stays under a
// mouse that has left.
constexpr Vec2 OffScreen{-1};

/// From a point that runs from 0 to 1 from the top left.
Vec2 ScreenPoint(Vec2 fraction) {
    // With a screen of 540 by 960, the fraction 0.25, 0.25 gives 135, 720.
    return Vec2{fraction.x, 1 - fraction.y} * Vec2{Screen::GetSize()};
}

Vec2 MousePoint(const Window& window, int x, int y) {
    // Half a pixel is added to aim at the pixel's middle. Dividing by the desktop size allows for
    // a screen with more pixels than that: in a window 540 wide on a screen 1080 wide, x = 0 gives
    // 0.5 / 540 * 1080 = 1.
    return ScreenPoint((Vec2{x, y} + 0.5F) / Vec2{window.DesktopSize()});
}

Key KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> Keys[] = {{SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
                                                    {SDLK_TAB, Key::Tab},       {SDLK_UP, Key::Up},
                                                    {SDLK_DOWN, Key::Down},     {SDLK_LEFT, Key::Left},
                                                    {SDLK_RIGHT, Key::Right},   {SDLK_HOME, Key::Home},
                                                    {SDLK_END, Key::End},       {SDLK_BACKSPACE, Key::Backspace},
                                                    {SDLK_DELETE, Key::Delete}, {SDLK_ESCAPE, Key::Escape}};
    for (const auto& [known, key] : Keys) {
        if (known == code)
            return key;
    }
    return Key::Other;
}

std::optional<InputEvent> FingerEvent(const SDL_TouchFingerEvent& touch, TouchPhase phase) {
    // The fingers on a touchpad already move the mouse.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(touch.touchId);
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return {};
    // SDL gives fingers as fractions of the window already, so its size is not needed.
    return FingerChanged{touch.fingerId, phase, ScreenPoint({touch.x, touch.y})};
}

std::optional<InputEvent> InputOf(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return MouseMoved{MousePoint(window, event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return {};
        return MouseButton{MousePoint(window, event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN};
    case SDL_MOUSEWHEEL: return WheelTurned{event.wheel.preciseY};
    case SDL_FINGERDOWN: return FingerEvent(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return FingerEvent(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return FingerEvent(event.tfinger, TouchPhase::Ended);
    // A key that types a character can give two keystrokes: this one, with Key::Other and no text,
    // and the text input below, which carries the character.
    case SDL_KEYDOWN: return Keystroke{KeyOf(event.key.keysym.sym)};
    case SDL_TEXTINPUT: return Keystroke{Key::Other, event.text.text};
    default: return {};
    }
}

void Follow(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_CLOSE: Application::Current().Quit(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Application::Current().SetFocus(change.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: Display::Current().SetVisible(false); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: Display::Current().SetVisible(true); break;
    case SDL_WINDOWEVENT_EXPOSED: Display::Current().Invalidate(); break;
    case SDL_WINDOWEVENT_LEAVE:
        // A drag that leaves the window keeps its last position: both the engine and SDL must have
        // the left button up before the mouse is sent away.
        if (!Input::Current().MouseHeld() && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0)
            Input::Current().Post(MouseMoved{OffScreen});
        break;
    default: break;
    }
}

} // namespace

void PumpEvents(const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // SDL_QUIT comes of a signal to end, or of the last window closing; the loaders' hidden windows never close,
        // so the game's own window says when the player closes it. Only that window's changes count.
        if (event.type == SDL_QUIT)
            Application::Current().Quit();
        else if (event.type == SDL_WINDOWEVENT && event.window.windowID == window.Id())
            Follow(event.window);
        else if (auto input = InputOf(event, window))
            Input::Current().Post(std::move(*input));
    }
    // Set once, after the queue is empty, so a batch with many resizes changes the size once. The
    // positions in that batch were scaled to the size set before it.
    Screen::SetSize(window.PixelSize());
}

} // namespace Desktop
