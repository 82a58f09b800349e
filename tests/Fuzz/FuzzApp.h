#pragma once

#include "Engine/Application.h"
#include "Support/TemporaryFolder.h"
#include "Support/TestDevice.h"

#include <string>
#include <utility>
#include <vector>

namespace Tests {

/// The one application of a fuzzing run: the baked content, an empty data folder, no window, and a log kept for the
/// fuzzer to read. Inputs share it, so that an input costs no start-up.
class FuzzApp {
public:
    /// Starts it on the first call.
    static FuzzApp& Get();

    FuzzApp(const FuzzApp&) = delete;
    FuzzApp& operator=(const FuzzApp&) = delete;
    ~FuzzApp();

    /// Runs one frame of a sixtieth of a second.
    void Step();
    /// The errors and exceptions logged since the last call, without their level.
    std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

private:
    FuzzApp();

    TemporaryFolder data;
    std::vector<std::string> problems;
    std::optional<Engine::Application> application;
};

} // namespace Tests
