#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Storage/FolderLock.h"

#include <optional>

namespace Engine {

/// One run of the game. It owns all state, so destroying it and making another on the same data folder is a restart.
/// Whoever makes it then provides the platform (`Provide<Device>(...)` and so on), loads a scene and calls `Tick`.
class Application {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::filesystem::path contentFolder;
        std::optional<std::uint64_t> seed;
        bool debug = false; ///< Shows the testers' tools.
        Log::Sink logSink;  ///< Empty: standard error.
    };

    /// Throws, with a message fit for the player, when one of the folders cannot be used.
    explicit Application(Options given);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Tells the components that the game quits, destroys the scene and stores the preferences a last time.
    ~Application();

    static Application& Current() { return Provided<Application>(); }

    static std::string_view Version();
    /// From settings.json.
    const std::string& ProductName() const { return productName; }
    const std::string& Identifier() const { return identifier; }

    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    bool IsDebug() const { return options.debug; }

    /// Runs one frame that lasts `seconds` of real time.
    void Tick(double seconds);

    void SetFocus(bool value);

    /// Frames a second that the loop should not exceed.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    /// Asks the loop to end after this frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    Options options;
    FolderLock lock;
    RunStore store;
    std::string productName;
    std::string identifier;
    int targetFrameRate = 60;
    bool focused = true;
    bool quitRequested = false;
};

} // namespace Engine
