/*
 * Runs the game and an empty window as child processes without a display, and turns what they log
 * and use into figures. Launch times both programs round by round and hands each series to Median,
 * while HomeLoad samples one running game twice. Both start the game with the same arguments and
 * differ only in the data folder.
 */
#include "ProgramRuns.h"

#include "ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Bench {

std::filesystem::path ProgramFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

// A program in /opt/bin gives /opt/share/tuckaway.
std::filesystem::path ContentFolder() {
    return ProgramFolder().parent_path() / "share/tuckaway";
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // With an even count this is the upper of the middle two: 1, 2, 3, 4 gives 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

Folder::Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tuckaway-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error{"no temporary folder"};
    // Read only now, since mkdtemp writes the final name over the Xs in place.
    path = pattern;
}

Folder::~Folder() {
    std::filesystem::remove_all(path);
}

namespace {

const std::vector<std::string> Offscreen{"SDL_VIDEODRIVER=offscreen"};

std::vector<std::string> GameArguments(const std::filesystem::path& data) {
    return {(ProgramFolder() / "tuckaway").string(),
            "--data",
            data.string(),
            "--size",
            "540x960",
            "--seed",
            "1",
            "--offline"};
}

} // namespace

Launches Launch(int launches, bool quick) {
    std::vector<double> emptyTimes, emptyMemories, firstFrames, gameTimes, gameMemories;
    for (int launch = 0; launch < launches; ++launch) {
        {
            ChildProcess empty{{(ProgramFolder() / "tuckaway-bench").string(), "--empty-window"}, Offscreen};
            emptyTimes.push_back(empty.WaitForLine("first frame", 30));
            emptyMemories.push_back(static_cast<double>(empty.ResidentBytes()));
        }
        // New in each round, so no game finds its predecessor's data; declared before the game, so
        // it is removed after the game's object is gone.
        const Folder data;
        ChildProcess game{GameArguments(data.path), Offscreen};
        firstFrames.push_back(game.WaitForLine("shown the first frame", 120));
        gameTimes.push_back(game.WaitForLine("loaded episode", 120));
        game.Idle(quick ? 0.5 : 3);
        gameMemories.push_back(static_cast<double>(game.ResidentBytes()));
    }
    // Matched to the fields by position, and all are doubles, so a swap would still compile.
    return {Median(emptyTimes), Median(emptyMemories), Median(firstFrames), Median(gameTimes), Median(gameMemories)};
}

double HomeLoad(const std::filesystem::path& data, bool quick) {
    ChildProcess game{GameArguments(data), Offscreen};
    game.Idle(quick ? 2 : 6); // Long enough to start and for the home window to come to rest.
    const double before = game.ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    game.Idle(quick ? 1 : 10);
    const double wall = std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
    // Half a processor second over ten seconds gives 0.05; several busy threads can exceed 1.
    return (game.ProcessorSeconds() - before) / wall;
}

} // namespace Bench
