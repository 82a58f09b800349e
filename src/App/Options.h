#pragma once

#include "Engine/Application.h"
#include "Engine/Core/Math.h"

namespace App {

/// What the command line asks for.
struct Options {
    Engine::Application::Options application;
    std::string scene = "main";
    std::optional<Engine::Size> windowSize;
    bool offline = false;
    bool checkContent = false;
};

/// Nothing when the command line has been answered already, with the help or the version. A wrong one throws.
std::optional<Options> ParseOptions(int argc, char** argv);

} // namespace App
