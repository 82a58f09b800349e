/*
 * Drives a whole application from a test, frame by frame. Start creates the application first,
 * then indexes the extra content, provides the test services, runs the wiring and loads the scene,
 * and Restart repeats this with the same folders and services. Gestures post input and advance
 * through Step, which moves the clock, ticks the application and calls the hook. Log entries
 * arrive in Record, and errors that nobody has taken fail the test in the destructor.
 */
#include "Support/TestApp.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Cameras/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tests {

using namespace Engine;

std::filesystem::path ContentFolder() {
    // Goes up from the program's own folder, so /x/bin/tests gives /x/share/tuckaway.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/tuckaway";
}

std::int64_t FromEnvironment(const char* name, std::int64_t usual) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. Text that does not begin with a number makes stoll throw.
    return value && *value ? std::stoll(value) : usual;
}

TestApp::TestApp(Setup given) : setup(std::move(given)) {
    if (setup.dataFolder.empty())
        setup.dataFolder = data.Path();
    for (const auto& [path, text] : setup.files)
        extraContent.Write(path, text);
    Start();
}

TestApp::~TestApp() {
    // Ended before the problems are read, so that errors logged during shutdown count too.
    application.reset();
    for (const std::string& problem : problems)
        ADD_FAILURE() << "In the log: " << problem;
}

void TestApp::Restart(const std::function<void()>& meanwhile) {
    application.reset();
    if (meanwhile)
        meanwhile();
    Start();
}

void TestApp::Start() {
    // The seed rises after each use: from 1, the starts get 1, 2, 3. A restart thus differs from
    // the run before it, but in the same way each time the test runs.
    application.emplace(
        Application::Options{setup.dataFolder, ContentFolder(), setup.seed++, setup.debug,
                             [this](Log::Level level, std::string_view message) { Record(level, message); }});
    Catalogue::Current().Index(extraContent.Path());
    Provide<Device>(device);
    Provide<WallClock>(clock);
    Provide<AudioOutput>(speaker);
    if (setup.wire)
        setup.wire();
    if (!setup.scene.empty())
        Scene::Current().Load(setup.scene);
}

void TestApp::Record(Log::Level level, std::string_view message) {
    log.push_back(fmt::format("[{0}] {1}", Log::NameOf(level), message));
    if (level >= Log::Level::Error)
        problems.push_back(log.back());
}

Object& TestApp::Spawn(std::string_view json, Object* parent) {
    return Template{Json::Parse(json, "test"), "Object"}.Instantiate(parent);
}

Object& TestApp::Find(std::string_view path) const {
    if (Object* object = Scene::Current().Find(path))
        return *object;
    throw std::runtime_error(fmt::format("The scene has no object \"{0}\".", path));
}

bool TestApp::Shows(std::string_view path) {
    const Object* object = Scene::Current().Find(path);
    return object && object->IsActiveInHierarchy();
}

std::string TestApp::Reads(std::string_view path) const {
    const Text* label = Find(path).GetInChildren<Text>();
    return (label ? *label : Get<Text>(path)).GetText();
}

void TestApp::Step(double seconds) {
    // The clock moves before the tick, so the frame already sees the new time. A usual step of
    // 1/60 s adds 16,666,667 ns.
    clock->utc += std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>{seconds});
    application->Tick(seconds);
    if (setup.afterFrame)
        setup.afterFrame();
}

void TestApp::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Step();
}

void TestApp::Wait(double seconds) {
    // Rounded to whole frames: 0.5 s gives 30, while 0.005 s is 0.3 of a frame and gives none.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool TestApp::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Checked before each frame, so a condition that already holds costs none. The default limit
    // allows 600 frames. The condition is asked once more at the end, so asking must not change
    // its answer.
    for (long frames = std::lround(limitSeconds / FrameSeconds); frames > 0 && !condition(); --frames)
        Step();
    return condition();
}

Vec2 TestApp::ScreenPoint(const Object& object) {
    if (const auto* rectangle = object.Get<RectTransform>())
        return rectangle->ScreenCentre();
    // Outside the UI, the first camera that sees the object's layer decides the point.
    for (const Camera* camera : Camera::All()) {
        if (camera->Sees(object.GetLayer()))
            return camera->WorldToScreen(object.Position());
    }
    throw std::runtime_error("No camera sees " + object.Path() + ".");
}

void TestApp::Send(InputEvent event) {
    Input::Current().Post(std::move(event));
    Step();
}

void TestApp::Tap(Vec2 point) {
    // With 0 frames the drag has no moves: the finger goes down and up at one point, and one more
    // frame follows.
    Drag(point, point, 0);
}

void TestApp::Drag(Vec2 from, Vec2 to, int frames) {
    Send(FingerChanged{0, TouchPhase::Began, from});
    // The fraction ends at 1, so the last move is already at the target: 10 frames from 0 to 100
    // move to 10, 20 and so on up to 100.
    for (int frame = 1; frame <= frames; ++frame)
        Send(FingerChanged{0, TouchPhase::Moved,
                           from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames)});
    Send(FingerChanged{0, TouchPhase::Ended, to});
    Step();
}

void TestApp::Pinch(Vec2 centre, float from, float to, int frames) {
    const auto both = [&](TouchPhase phase, float distance) {
        // The first finger is only posted and the second is sent, so both reach the same frame. A
        // distance of 200 puts each finger 100 from the centre.
        Input::Current().Post(FingerChanged{0, phase, centre - Vec2{0, distance / 2}});
        Send(FingerChanged{1, phase, centre + Vec2{0, distance / 2}});
    };
    both(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame)
        both(TouchPhase::Moved, std::lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    both(TouchPhase::Ended, to);
    Step();
}

void TestApp::Click(Vec2 point) {
    Send(MouseButton{point, true});
    Send(MouseButton{point, false});
    Step();
}

void TestApp::Type(std::string text) {
    Input::Current().Post(Keystroke{Key::Other});
    Send(Keystroke{Key::Other, std::move(text)});
}

int TestApp::Logged(std::string_view text) const {
    // The level in front is searched too, and an entry counts once however often it contains the
    // text.
    return static_cast<int>(
        std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace Tests
