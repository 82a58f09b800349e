#pragma once

#include "Engine/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Object.h"
#include "Support/TemporaryFolder.h"
#include "Support/TestDevice.h"

#include <map>

namespace Tests {

/// The baked content folder of this build.
std::filesystem::path ContentFolder();
/// A number from the environment, by which a soak test is run longer by hand than in the usual runs.
std::int64_t FromEnvironment(const char* name, std::int64_t usual);

/// An application without a window, on a fixed time step, with the real content and an empty data folder. The test
/// fails if it ends with an error or exception in the log that it has not taken with `TakeProblems`.
class TestApp {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    struct Setup {
        std::string scene; ///< Loaded at each start, unless empty.
        /// Extra content by path, such as "templates/Lamp.json". It hides real files of the same path.
        std::map<std::string, std::string> files;
        /// Runs at each start before the scene is loaded: the place to provide services.
        std::function<void()> wire;
        bool debug = false;
        std::uint64_t seed = 1;
        std::filesystem::path dataFolder; ///< Empty: `data`.
        /// Runs after each frame, when its writes are stored.
        std::function<void()> afterFrame;
    };

    TestApp() : TestApp(Setup{}) {}
    explicit TestApp(Setup given);
    ~TestApp();

    /// Quits and starts again on the same data folder. `meanwhile` runs while no application exists.
    void Restart(const std::function<void()>& meanwhile = {});

    /// Adds an object written as scene data.
    Engine::Object& Spawn(std::string_view json, Engine::Object* parent = nullptr);
    /// The object at a path from the top of the scene. A missing one throws.
    Engine::Object& Find(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return Find(path).Require<T>();
    }
    /// Whether there is an object at that path, and it is active.
    static bool Shows(std::string_view path);
    /// The text of the label at that path, or else of the first active one beneath it.
    std::string Reads(std::string_view path) const;

    void Step(double seconds = FrameSeconds);
    void RunFrames(int count);
    /// Runs for that much real time.
    void Wait(double seconds);
    /// Runs until the condition holds. False when it has not within the limit.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    /// Where an object's middle is on the screen.
    static Engine::Vec2 ScreenPoint(const Engine::Object& object);

    /// Queues an event and runs one frame.
    void Send(Engine::InputEvent event);
    /// With a finger.
    void Tap(Engine::Vec2 point);
    void Tap(std::string_view path) { Tap(ScreenPoint(Find(path))); }
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
    /// Two fingers move from `from` pixels apart to `to` pixels apart.
    void Pinch(Engine::Vec2 centre, float from, float to, int frames = 10);
    /// With the mouse.
    void Click(Engine::Vec2 point);
    void Click(std::string_view path) { Click(ScreenPoint(Find(path))); }
    void Press(Engine::Key key) { Send(Engine::Keystroke{key}); }
    void Type(std::string text);

    /// Every entry so far, each as "[level] message".
    const std::vector<std::string>& Log() const { return log; }
    /// How many entries contain the text.
    int Logged(std::string_view text) const;
    /// The errors and exceptions since the last call.
    std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

    // These outlast a restart.
    const TemporaryFolder data;
    const std::shared_ptr<TestDevice> device = std::make_shared<TestDevice>();
    const std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    const std::shared_ptr<TestSpeaker> speaker = std::make_shared<TestSpeaker>();

private:
    void Start();
    void Record(Engine::Log::Level level, std::string_view message);

    Setup setup;
    TemporaryFolder extraContent;
    std::vector<std::string> log;
    std::vector<std::string> problems;
    std::optional<Engine::Application> application;
};

} // namespace Tests
