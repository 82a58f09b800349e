#include "EmptyWindow.h"

#include "Desktop/Window.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace Bench {

int ShowEmptyWindow(Engine::Size size) {
    Desktop::Window window{"Empty", size};
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.5F, 0.5F, 0.5F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    glFinish();
    std::signal(SIGTERM, SIG_DFL); // SDL would turn it into an event that nobody reads.
    std::fputs("first frame\n", stderr);
    std::fflush(stderr);
    pause(); // Until the measuring program has read the memory and ends this one.
    return 0;
}

} // namespace Bench
