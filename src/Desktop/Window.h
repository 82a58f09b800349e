#pragma once

#include "Desktop/Video.h"
#include "Engine/Graphics/Pixels.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct SDL_Window;

namespace Desktop {

/// The game's window, with a current OpenGL ES 3 context.
class Window {
public:
    /// Without a size it is phone-shaped and fits the screen. Throws, with a message fit for the player, when there is
    /// no display or no OpenGL.
    Window(const std::string& title, std::optional<Engine::Size> size);

    /// Straight alpha.
    void SetIcon(Engine::Pixels icon);

    /// In the units of the desktop, in which mouse positions come too.
    Engine::Size DesktopSize() const;
    /// Larger than that on a dense screen.
    Engine::Size PixelSize() const;

    /// Puts what has been drawn on the screen.
    void Present();

    /// SDL's number for the window, which its events carry.
    std::uint32_t Id() const;

    /// A second context that shares the window's textures, for another thread. It has a hidden window of its own, as
    /// some drivers let a window be current in one thread only.
    class SharedContext {
    public:
        SharedContext(const SharedContext&) = delete;
        SharedContext& operator=(const SharedContext&) = delete;
        ~SharedContext();

        /// In the calling thread. False, with SDL's reason kept as the window's `SharingRefusal`, if the driver
        /// refuses.
        bool MakeCurrent();
        /// Last in the thread that made it current.
        void Release();

    private:
        friend class Window;
        SharedContext(Window& owner, SDL_Window* hidden, void* context)
            : owner(owner), hidden(hidden), context(context) {}

        Window& owner;
        SDL_Window* hidden;
        void* context;
    };

    /// Null, with SDL's reason kept as `SharingRefusal`, where the driver offers none. The window's own context stays
    /// current. A shared context must not outlive its window.
    std::unique_ptr<SharedContext> ShareContext();
    /// SDL's reason why a shared context could not be made or made current, the last time that one failed. Empty while
    /// none has.
    std::string SharingRefusal() const;

private:
    /// Keeps SDL's last error in the calling thread as the reason.
    void KeepSharingRefusal();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    mutable std::mutex sharing; ///< A shared context fails in the thread that makes it current.
    std::string sharingRefusal;
};

} // namespace Desktop
