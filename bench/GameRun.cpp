/*
 * Sets up the game with its window, renderer and device inside this process and lets the caller
 * drive it frame by frame. Two subclasses sit between the game and the desktop: one can drop the
 * finished draw lists, the other times each return of spare memory. Input is posted to the
 * engine's queue and takes effect through the frames run after it. Log messages are collected in
 * `log`, which is how the `RunUntil` family learns that something has happened.
 */
#include "GameRun.h"

#include "Desktop/DesktopDevice.h"
#include "Desktop/FrameClock.h"
#include "Desktop/GlRenderer.h"
#include "Desktop/Window.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Game/PlayerDataManager.h"
#include "ProgramRuns.h"
#include "Services/Local/LocalServices.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cmath>

namespace Bench {

using namespace Engine;

namespace {

Vec2 ScreenMiddle() {
    return Vec2{Screen::GetSize()} / 2.0F;
}

} // namespace

/// Passes everything on to GL, but for the frames that it is told to drop.
class GameRun::Switch : public Renderer {
public:
    explicit Switch(std::shared_ptr<Desktop::Window> window) : gl(std::move(window)) {}

    void Allocate(TextureId texture, Size size, PixelFormat format, int levels) override {
        gl.Allocate(texture, size, format, levels);
    }
    void Write(TextureId texture, int level, const Pixels& pixels, int firstRow, int rows) override {
        gl.Write(texture, level, pixels, firstRow, rows);
    }
    void Drop(TextureId texture) override { gl.Drop(texture); }
    bool Load(TextureId texture, std::shared_ptr<const std::vector<Pixels>> levels) override {
        return gl.Load(texture, std::move(levels));
    }
    void Hurry(TextureId texture) override { gl.Hurry(texture); }
    void TakeLoaded() override { gl.TakeLoaded(); }
    bool IsLoaded(TextureId texture) const override { return gl.IsLoaded(texture); }
    void GiveBackUnclaimed(FrameShare& share) override { gl.GiveBackUnclaimed(share); }
    void Show(const DrawList& list) override {
        // `glFinish` returns once GL has done all its work, so the caller's clock includes it.
        // With `playing` off only this step is skipped; textures are still written and loaded as
        // usual.
        if (playing) {
            gl.Show(list);
            glFinish();
        }
    }
    Pixels Capture(const DrawList& list) override { return gl.Capture(list); }

    bool playing = true;

private:
    Desktop::GlRenderer gl;
};

/// The desktop's own, offline, but for timing each time that the game gives its spare memory back.
class GameRun::TimedDevice : public Desktop::DesktopDevice {
public:
    TimedDevice() : DesktopDevice(true) {}

    void GiveBackSpareMemory() override {
        // Only the base class's work lies between the two clock readings; storing the figure comes
        // after.
        const auto start = std::chrono::steady_clock::now();
        DesktopDevice::GiveBackSpareMemory();
        givingBack.push_back(std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count());
    }

    std::vector<double> givingBack;
};

GameRun::GameRun(const std::filesystem::path& dataFolder, Size size) {
    // The log callback holds `this`, so a run has to stay at its address; it can be neither copied
    // nor moved.
    application.emplace(Application::Options{dataFolder, ContentFolder(), 1, false,
                                             [this](Log::Level, std::string_view message) { Record(message); }});
    window = std::make_shared<Desktop::Window>("Bench", size);
    // Input positions are worked out from this size, in the window's pixels, which need not equal
    // the size asked for.
    Screen::SetSize(window->PixelSize());
    // Kept under its own type as well, so that `SetPlaying` can reach the flag that the game's
    // `Renderer` does not show.
    renderer = std::make_shared<Switch>(window);
    Provide<Renderer>(renderer);
    device = std::make_shared<TimedDevice>();
    Provide<Device>(device);
    Services::ProvideLocalServices(dataFolder / "Pictures");
    // Done before the scene is loaded, so that it finds the tutorials already seen.
    for (int episode = 1; episode <= 4; ++episode)
        Game::PlayerDataManager::Instance().SetTutorialSeen(1, episode);

    // Takes a hold on each page of the interface's atlas and keeps them as long as the run lasts.
    const Asset<SpriteAtlas> atlas = Catalogue::Current().Get<SpriteAtlas>("UI");
    for (const Asset<Texture>& page : atlas->Pages())
        interfacePictures.emplace_back(page);
    Scene::Current().Load("main");
    Display::Current().WaitInNextFrame();
    Frame(); // As the program's first frame, which waits for what it shows, and is measured from outside.
}

GameRun::~GameRun() {
    // Left to themselves, members die in reverse order, and the device, the renderer and this
    // object's hold on the window would go before the application. Resetting it here lets it shut
    // down while they and `log` still exist.
    application.reset();
}

double GameRun::Frame() {
    const auto start = std::chrono::steady_clock::now();
    // The game advances by 1/60 s however long the frame really takes, so a slow machine plays the
    // same frames as a fast one.
    application->Tick(FrameSeconds);
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

void GameRun::SetPlaying(bool value) {
    renderer->playing = value;
    // The display is told as well, since a dropped list leaves the window with an older picture.
    Display::Current().Invalidate();
}

double GameRun::RunUntilLogged(const std::string& text, double limitSeconds) {
    return RunUntil(text, limitSeconds, false).longestFrame;
}

GameRun::Paced GameRun::RunPacedUntilLogged(const std::string& text, double limitSeconds) {
    return RunUntil(text, limitSeconds, true);
}

GameRun::Paced GameRun::RunUntil(const std::string& text, double limitSeconds, bool paced) {
    // Only messages from the frames run below count. Something logged before this call is
    // forgotten, and at least one frame is run.
    log.clear();
    Paced measured;
    Desktop::FrameClock clock;
    auto lastEnd = std::chrono::steady_clock::now();
    // `waited` adds up game time, not time on the clock: a limit of 60 allows about 3600 frames,
    // whether they take 2 ms or 200.
    for (double waited = 0;
         std::ranges::none_of(log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
         waited += FrameSeconds) {
        if (waited > limitSeconds)
            throw std::runtime_error{fmt::format("the game did not log \"{0}\" within {1} s", text, limitSeconds)};
        // 1 / (1 / 60) may come out just under 60, and the cast would cut it to 59; the added half
        // makes it 60.
        if (paced)
            clock.WaitForFrame(static_cast<int>(1 / FrameSeconds + 0.5));
        measured.longestFrame = std::max(measured.longestFrame, Frame());
        const auto end = std::chrono::steady_clock::now();
        // Runs from end to end, so it includes the pacing wait: frames of 4 ms paced at 60 a
        // second give a longest frame of 4 ms but gaps of about 16.7. The first gap starts just
        // before the loop.
        measured.longestGap = std::max(measured.longestGap, std::chrono::duration<double>{end - lastEnd}.count());
        lastEnd = end;
    }
    return measured;
}

void GameRun::TouchDown() {
    // The same finger, 0, is used in `Pan` and `TouchUp`, so the three make one gesture. The frame
    // lets the game take in the touch before it moves.
    Input::Current().Post(FingerChanged{0, TouchPhase::Began, ScreenMiddle()});
    Frame();
}

void GameRun::Pan(int step) {
    // About a screen's width across and half of it up and down, once every four seconds.
    const float turn = static_cast<float>(step) / 240.0F * 6.2831853F;
    // Step 0 is the middle, where `TouchDown` put the finger. At step 60 the turn is a quarter, so
    // the sines are 1 and 0 and the finger is 0.4 of the width to the side; step 240 closes the
    // figure.
    const Vec2 reach = Vec2{Screen::GetSize()} * Vec2{0.4F, 0.2F};
    // Only posts the move; the caller runs the frame, and so can time it alone.
    Input::Current().Post(
        FingerChanged{0, TouchPhase::Moved, ScreenMiddle() + reach * Vec2{std::sin(turn), std::sin(2 * turn)}});
}

void GameRun::TouchUp() {
    Input::Current().Post(FingerChanged{0, TouchPhase::Ended, ScreenMiddle()});
    Frame();
}

void GameRun::Show(const DrawList& list) {
    // Goes through the switch too, so nothing is drawn while playing is off.
    renderer->Show(list);
}

const std::vector<double>& GameRun::GivingBack() const {
    // Refers to the device's own list, which grows with later frames and dies with the run; copy
    // it to keep it.
    return device->givingBack;
}

void GameRun::Record(std::string_view message) {
    // Stores a copy, as the view's text need not last beyond the call.
    log.emplace_back(message);
}

} // namespace Bench
