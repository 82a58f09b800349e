#pragma once

namespace Desktop {

/// SDL's video, set up for the game's window and input, for as long as it lives.
class Video {
public:
    /// Throws, with a message fit for the player, when there is no display.
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();

    /// False on a driver that shows nothing, which SDL_VIDEODRIVER can ask for.
    static bool IsOnScreen();
};

} // namespace Desktop
