/*
 * Turns the command line into one Options value. ParseOptions first puts the default folders in
 * it, Describe then ties the options to its fields, and the parse overwrites those that the player
 * names. A wrong command line leaves as a std::runtime_error, while a call for the help or the
 * version is answered here and gives nothing.
 */
#include "App/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace App {

namespace fs = std::filesystem;

namespace {

constexpr int LongestWindowSide = 8192;

/// Empty when the environment names no home.
fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path{data}.is_absolute())
        return fs::path{data} / "tuckaway";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path{home} / ".local/share/tuckaway";
    return {};
}

fs::path DefaultContentFolder() {
    // Two steps up from the executable, with links resolved: /opt/game/bin/tuckaway gives
    // /opt/game/share/tuckaway. Throws when the link cannot be followed.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/tuckaway";
}

int ParseSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    // Reading stops at the first character that fits no number, so 54a fails by its end. Empty or
    // overflowing text leaves side at 0, which the lower bound refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < 1 || side > LongestWindowSide)
        throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 540x960");
    return side;
}

Engine::Size ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without a cross the height is empty text, which ParseSide refuses; 540x960x2 fails too, as
    // its height reads 960x2.
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

// The options hold references into the given value, so it must outlive the parse.
void Describe(CLI::App& command, Options& options) {
    Engine::Application::Options& application = options.application;
    command.add_option("--data", application.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->default_str(application.dataFolder);
    command.add_option("--content", application.contentFolder, "The baked content folder")->type_name("DIR");
    command.add_option("--scene", options.scene, "The scene to start in: main or demo")->type_name("NAME");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    command.add_option("--seed", application.seed, "Makes chance repeatable")->type_name("N");
    command.add_flag("--offline", options.offline, "Play as if there were no network");
    command.add_flag("--debug", application.debug, "Show the testers' panel and console");
    command.add_flag("--check-content", options.checkContent, "Print each fault of the content, without a window");
    command.set_version_flag("--version", fmt::format("Tuckaway {0}", Engine::Application::Version()));
}

} // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options{{DefaultDataFolder(), DefaultContentFolder()}};
    CLI::App command{"Tuckaway, a hidden-object game.", "tuckaway"};
    Describe(command, options);
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Success is itself a ParseError, so it has to be caught first. This prints the answer.
        command.exit(answered);
        return {};
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{0} (see --help)", error.what()));
    }
    if (options.application.dataFolder.empty() && !options.checkContent)
        throw std::runtime_error("There is no home folder to keep progress in: name a folder with --data.");
    return options;
}

} // namespace App
