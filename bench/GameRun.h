#pragma once

#include "Engine/Application.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureHold.h"

#include <chrono>

namespace Desktop {
class GlRenderer;
class Window;
} // namespace Desktop

namespace Bench {

/// The whole game in this process, drawn with GL into a window that needs no display, one frame of 1/60 s at a time.
/// Each frame waits for GL to finish, so that its time holds all the drawing.
class GameRun {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Starts the main scene on that data folder, with every tutorial of the first chapter already seen.
    GameRun(const std::filesystem::path& dataFolder, Engine::Size size);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    /// Runs one frame and gives the seconds that it took.
    double Frame();
    /// Without playing, each frame builds its draw list and hands it to a renderer that drops it.
    void SetPlaying(bool value);
    /// Runs frames until a log line holds `text`, and gives the longest of them in seconds.
    double RunUntilLogged(const std::string& text, double limitSeconds = 60);

    struct Paced {
        double longestFrame = 0; ///< Seconds.
        double longestGap = 0;   ///< Seconds between the ends of two frames in a row.
    };
    /// The same, with the frames paced at 60 a second as the program's are, so that the gaps are what a player sees.
    Paced RunPacedUntilLogged(const std::string& text, double limitSeconds = 60);

    /// Puts a finger on the middle of the screen, which then follows `Pan`.
    void TouchDown();
    /// Moves the finger along a figure of eight, `step` frames into it.
    void Pan(int step);
    void TouchUp();

    /// Has the renderer show a draw list built by somebody else, as `Frame` would.
    void Show(const Engine::DrawList& list);

    /// Seconds that each time the game gave its spare memory back to the system took, in order.
    const std::vector<double>& GivingBack() const;

private:
    class Switch;
    class TimedDevice;

    Paced RunUntil(const std::string& text, double limitSeconds, bool paced);
    void Record(std::string_view message);

    std::vector<std::string> log;
    std::optional<Engine::Application> application;
    std::shared_ptr<Desktop::Window> window;
    std::shared_ptr<Switch> renderer;
    std::shared_ptr<TimedDevice> device;
    std::vector<Engine::TextureHold> interfacePictures;
};

} // namespace Bench
