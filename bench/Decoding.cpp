/*
 * Times the decoding of the content folder's pictures under different numbers of heaps.
 * `MeasureDecoding` starts the bench program again for each measurement, so that each number of
 * heaps gets a fresh process, and reads the result from that child's standard error. The child
 * runs `DecodePictures`, which keeps a set number of threads decoding; further children run `Spin`
 * to load the same cores. Both sides pick cores with `DecodingCores`, and children inherit the
 * allowed cores of their parent, so they agree.
 */
#include "Decoding.h"

#include "App/Allocator.h"
#include "ChildProcess.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/MipmapFile.h"
#include "ProgramRuns.h"

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <future>
#include <memory>
#include <numeric>
#include <string>
#include <thread>

namespace Bench {

namespace {

// `DecodePictures` prints this and `MeasureDecoding` searches for it, with the figure expected
// right behind it.
constexpr std::string_view Reported = "a picture on its thread, in ms:";

std::vector<Engine::AssetFile> Pictures() {
    const std::filesystem::path content = ContentFolder();
    std::vector<Engine::AssetFile> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{content}) {
        if (entry.path().extension() == ".mips")
            pictures.push_back({entry.path().lexically_relative(content).string(), entry.path().string()});
    }
    // A directory is listed in no set order; sorting gives each process the same sequence of
    // pictures.
    std::ranges::sort(pictures, {}, &Engine::AssetFile::path);
    return pictures;
}

/// The cores that the decoding uses: the first `MostDecodingThreads` of those that this process may use, in order.
std::vector<int> DecodingCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        throw std::runtime_error{"the cores of this process cannot be read"};
    std::vector<int> cores;
    // The allowed cores may have gaps: with 2, 3 and 5 allowed, the result is those three.
    for (int core = 0; core < CPU_SETSIZE && std::ssize(cores) < MostDecodingThreads; ++core) {
        if (CPU_ISSET(core, &allowed))
            cores.push_back(core);
    }
    return cores;
}

/// Keeps this thread, and the threads that it starts, on `cores`.
void StayOn(const std::vector<int>& cores) {
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (const int core : cores)
        CPU_SET(core, &chosen);
    // Changes the calling thread only. New threads inherit its cores, so this has to come before
    // they are started.
    if (sched_setaffinity(0, sizeof chosen, &chosen) != 0)
        throw std::runtime_error{"the bench cannot choose its cores"};
}

struct Decoded {
    Engine::MipmapFile::Picture picture;
    double seconds = 0;
};

Decoded Decode(const Engine::AssetFile& file) {
    // The clock runs on the decoding thread, so the time covers reading the file and decoding it,
    // but not starting the thread.
    const auto start = std::chrono::steady_clock::now();
    Engine::MipmapFile::Picture picture = Engine::MipmapFile::Decode(file.Read());
    return {std::move(picture), std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count()};
}

/// Seconds on its thread for each picture, on average. The pictures are let go of on this thread, as the game lets go
/// of them on another than the one that decoded them.
double DecodeAll(const std::vector<Engine::AssetFile>& pictures, std::ptrdiff_t atOnce) {
    std::vector<std::future<Decoded>> running;
    double seconds = 0;
    for (std::size_t next = 0; next < pictures.size() || !running.empty();) {
        while (std::ssize(running) < atOnce && next < pictures.size())
            running.push_back(std::async(std::launch::async, Decode, pictures[next++]));
        // Takes whichever is done, not the oldest, so that one slow picture does not keep a free
        // place empty.
        const auto done = std::ranges::find_if(running, [](const std::future<Decoded>& decoding) {
            return decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
        });
        if (done == running.end()) {
            // This pause does not enter the figures, as each picture is timed on its own thread.
            std::this_thread::sleep_for(std::chrono::microseconds{100});
            continue;
        }
        // `get` hands over the picture in a temporary that dies with this statement, and so on
        // this thread.
        seconds += done->get().seconds;
        running.erase(done);
    }
    // Adds up thread time, not time passed: two pictures of 10 ms side by side average 10 ms, not
    // 5.
    return seconds / static_cast<double>(pictures.size());
}

} // namespace

int DecodingThreads() {
    return static_cast<int>(DecodingCores().size());
}

int DecodePictures(int heaps, int passes) {
    App::TuneAllocator(heaps);
    const std::vector<int> cores = DecodingCores();
    StayOn(cores);
    const std::vector<Engine::AssetFile> pictures = Pictures();
    // The files come into the system's cache, and the heaps to the size that decoding needs.
    DecodeAll(pictures, std::ssize(cores));
    double seconds = 0;
    for (int pass = 0; pass < passes; ++pass)
        seconds += DecodeAll(pictures, std::ssize(cores));
    fmt::print(stderr, "{0} pictures, {1} {2:.4f}\n", pictures.size(), Reported, seconds / passes * 1000);
    return EXIT_SUCCESS;
}

int Spin(int core) {
    const std::vector<int> cores = DecodingCores();
    // `core` is a position in the list and not the system's number: with cores 2, 3 and 5,
    // position 2 means core 5.
    if (core < 0 || core >= std::ssize(cores))
        throw std::runtime_error{fmt::format("no core {0} among the {1} that decoding uses", core, cores.size())};
    StayOn({cores[static_cast<std::size_t>(core)]});
    // Being volatile, the counter has to be written on each turn, so the loop cannot be optimised
    // away. Unsigned, it wraps around without undefined behaviour.
    volatile unsigned turns = 0;
    for (;;)
        turns = turns + 1;
}

std::vector<DecodingTimes> MeasureDecoding(const std::vector<int>& heaps, int rounds, int passes) {
    const std::string program = (ProgramFolder() / "tuckaway-bench").string();
    const auto measure = [&](int count) {
        // Dies when `measure` returns, and its destructor waits for the process, so two
        // measurements never overlap.
        ChildProcess decoding{{program, "--decode-pictures", std::to_string(count), std::to_string(passes)}, {}};
        const std::string line = decoding.LineWith(std::string{Reported}, 300);
        // The child prints milliseconds; 12.5 behind the label comes back as 0.0125 seconds.
        return std::stod(line.substr(line.find(Reported) + Reported.size())) / 1000;
    };
    // Indexed as `heaps` is, whatever `order` says, so the results stay in the caller's order.
    std::vector<DecodingTimes> times(heaps.size());
    std::vector<std::size_t> order(heaps.size());
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < rounds; ++round) {
        for (const std::size_t index : order)
            times[index].quiet.push_back(measure(heaps[index]));
        {
            // The loops end with this block, so the next round's quiet measurements have the cores
            // to themselves again.
            std::vector<std::unique_ptr<ChildProcess>> loops;
            for (int core = 0; core < DecodingThreads(); ++core)
                loops.push_back(std::make_unique<ChildProcess>(
                    std::vector<std::string>{program, "--spin", std::to_string(core)}, std::vector<std::string>{}));
            for (const std::size_t index : order)
                times[index].busy.push_back(measure(heaps[index]));
        }
        // Three entries go 0 1 2, then 1 2 0, then 2 0 1. `heaps` must hold at least one number.
        std::ranges::rotate(order, order.begin() + 1); // So that none comes first in every round.
    }
    return times;
}

} // namespace Bench
