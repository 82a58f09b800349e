// close-button WINDOW
// Asks an X window to close, as a window manager's close button does: a WM_DELETE_WINDOW message to its owner.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: close-button WINDOW\n", stderr);
        return 2;
    }
    char* end = nullptr;
    // Base 0 accepts decimal and, after 0x, hexadecimal: 0x10 and 16 name the same window.
    const ::Window window = std::strtoul(argv[1], &end, 0);
    // Trailing characters stop the parse early, as in 12z. An empty argument passes that check but
    // gives 0.
    if (*end != '\0' || window == 0) {
        std::fprintf(stderr, "close-button: %s is no window id\n", argv[1]);
        return 2;
    }
    const std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
    if (!display) {
        std::fputs("close-button: no display\n", stderr);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever events it has selected.
    if (XSendEvent(display.get(), window, False, NoEventMask, &event) == 0) {
        std::fputs("close-button: the message could not be sent\n", stderr);
        return 1;
    }
    // Waits until the server has handled the request. A window that does not exist is reported by
    // then, and Xlib's default error handler ends the program.
    XSync(display.get(), False);
    return 0;
}
