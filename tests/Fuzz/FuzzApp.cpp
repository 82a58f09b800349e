/*
 * Starts one application for the whole process and advances it a frame at a time. Log messages of
 * level Error and above gather in `problems`, where the fuzzers collect them after a step.
 */
#include "Fuzz/FuzzApp.h"

#include "Engine/Platform/Screen.h"

#include <memory>

namespace Tests {

using namespace Engine;

namespace {
std::filesystem::path ContentFolder() {
    // For a program at /a/bin/x this gives /a/share/tuckaway.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/tuckaway";
}
} // namespace

FuzzApp& FuzzApp::Get() {
    static FuzzApp app;
    return app;
}

FuzzApp::FuzzApp() {
    // The callback writes to `problems`, which is declared before `application` and therefore
    // outlives it.
    application.emplace(Application::Options{data.Path(), ContentFolder(), 1, false,
                                             [this](Log::Level level, std::string_view message) {
                                                 if (level >= Log::Level::Error)
                                                     problems.emplace_back(message);
                                             }});
    Provide<Device>(std::make_shared<TestDevice>());
    Provide<WallClock>(std::make_shared<TestClock>());
    Provide<AudioOutput>(std::make_shared<TestSpeaker>());
    Screen::SetSize({1080, 1920});
}

FuzzApp::~FuzzApp() = default;

void FuzzApp::Step() {
    application->Tick(1.0 / 60);
}

} // namespace Tests
