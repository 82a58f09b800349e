#pragma once

#include <filesystem>
#include <vector>

namespace Bench {

/// Where this program lies, and the others beside it.
std::filesystem::path ProgramFolder();
/// The content folder that the build has baked, as the installed program finds it.
std::filesystem::path ContentFolder();

/// The middle one of some measurements; 0 of none.
double Median(std::vector<double> values);

/// An empty folder of its own, gone with it.
class Folder {
public:
    Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    std::filesystem::path path;
};

/// What the empty window and the real game take to start, medians of several launches of each.
struct Launches {
    double emptyFirstFrame = 0; ///< Seconds from the start of the process.
    double emptyMemory = 0;     ///< Bytes.
    double gameFirstFrame = 0;  ///< Seconds from the start of the process to the loading popup on screen.
    double gamePlayable = 0;    ///< Seconds from the start of the process to a playable episode.
    double gameMemory = 0;      ///< Bytes, a while after that.
};

/// Starts the empty window and the real game on an empty data folder, `launches` times each.
Launches Launch(int launches, bool quick);

/// The share of one core that the real program takes at home, where a player with a second chapter starts.
double HomeLoad(const std::filesystem::path& data, bool quick);

} // namespace Bench
