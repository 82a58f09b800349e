#pragma once

namespace Desktop {

class Window;

/// Hands all that has happened to the window on to the running application: input, size, focus, and the wish to quit.
void PumpEvents(const Window& window);

} // namespace Desktop
