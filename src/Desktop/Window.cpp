/*
 * Opens the window with its OpenGL ES context and makes further contexts that share its textures
 * with other threads. The video, the window and the context are built in that order and torn down
 * in reverse, since each needs the one before. The text of the last sharing failure is the one
 * thing that several threads write, so a mutex guards it.
 */
#include "Desktop/Window.h"

#include <SDL.h>
#include <fmt/core.h>

namespace Desktop {

using Engine::Size;

namespace {

constexpr Size PhoneSize{540, 960};
constexpr int RoomForTitleBar = 48;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{0} ({1}).", problem, SDL_GetError()));
}

Size DefaultSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.h >= PhoneSize.y)
        return PhoneSize;
    // Multiplying first keeps the whole-number division from giving 0. A usable height of 768
    // leaves 720, and the size becomes 540 * 720 / 960 = 405 by 720.
    return PhoneSize * (screen.h - RoomForTitleBar) / PhoneSize.y;
}

// SDL reads these attributes when it creates the window and context, so they have to be set
// before.
SDL_Window* Open(const std::string& title, Size size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Window(const std::string& title, std::optional<Size> size)
    : window(Open(title, size ? *size : DefaultSize()), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A failed window leaves the context null too, so this one check covers both.
    if (!context)
        Fail("The game needs OpenGL ES 3, which this display does not offer");
    SDL_GL_SetSwapInterval(1); // Where this is refused, the frame cap alone keeps time.
}

void Window::SetIcon(Engine::Pixels icon) {
    // The surface borrows the icon's bytes, which must stay valid until SDL has taken its own copy
    // in the next call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.bytes.data(), icon.size.x, icon.size.y, 32, static_cast<int>(icon.RowBytes()), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

Size Window::DesktopSize() const {
    Size size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Size Window::PixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

std::uint32_t Window::Id() const {
    return SDL_GetWindowID(window.get());
}

std::unique_ptr<Window::SharedContext> Window::ShareContext() {
    // SDL shares with the context that is current in the calling thread, so the window's own has
    // to be current here.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_Window* hidden = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    void* shared = hidden ? SDL_GL_CreateContext(hidden) : nullptr;
    // Kept before the calls below, which could replace SDL's error.
    if (!shared)
        KeepSharingRefusal();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Creating a context also makes it current, so the window's own has to be put back, whether or
    // not sharing worked.
    SDL_GL_MakeCurrent(window.get(), context.get());
    if (!shared) {
        if (hidden)
            SDL_DestroyWindow(hidden);
        return nullptr;
    }
    // The constructor is private, out of reach for `std::make_unique`.
    return std::unique_ptr<SharedContext>{new SharedContext{*this, hidden, shared}};
}

std::string Window::SharingRefusal() const {
    const std::scoped_lock lock{sharing};
    return sharingRefusal;
}

// Has to run in the thread where the call failed.
void Window::KeepSharingRefusal() {
    const std::scoped_lock lock{sharing};
    sharingRefusal = SDL_GetError(); // Each thread has an error of its own.
}

Window::SharedContext::~SharedContext() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(hidden);
}

bool Window::SharedContext::MakeCurrent() {
    if (SDL_GL_MakeCurrent(hidden, context) == 0)
        return true;
    owner.KeepSharingRefusal();
    return false;
}

void Window::SharedContext::Release() {
    SDL_GL_MakeCurrent(hidden, nullptr);
    SDL_TLSCleanup(); // SDL keeps the current context of each thread, and would leak this one's.
}

} // namespace Desktop
