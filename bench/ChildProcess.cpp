/*
 * Starts a program with its standard error on a pipe, and cuts what arrives into lines that
 * callers can wait for. `ReadFor` alone reads the pipe: it gathers bytes in `pending` and moves
 * finished lines to `lines`, which `LineWith` searches and uses up and `Idle` throws away. Time
 * limits and start-up times count from `started`. Memory and processor time are read from /proc
 * under the child's number.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ; // NOLINT(readability-redundant-declaration)

namespace Bench {

namespace {

/// The figure after a label such as "VmRSS:" in a /proc status file, in bytes.
std::int64_t ResidentBytesIn(const std::string& statusFile) {
    std::ifstream status{statusFile};
    std::string word;
    while (status >> word) {
        // The number after the label is in units of 1024 bytes: 2048 gives 2097152.
        if (word == "VmRSS:") {
            std::int64_t kibibytes = 0;
            status >> kibibytes;
            return kibibytes * 1024;
        }
    }
    throw std::runtime_error{"no VmRSS in " + statusFile};
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end marks where the array stops.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::array<int, 2> pipeEnds{};
    // Close-on-exec keeps both ends out of the programs started here. The copy that `dup2` makes
    // as the child's standard error does not carry the flag and stays open.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0)
        throw std::runtime_error{"no pipe"};
    output = pipeEnds[0];

    std::vector<std::string> argumentTexts = arguments;
    std::vector<std::string> environmentTexts = environment;
    // This program's entries come after the given ones. Where a name is in both, the C library's
    // `getenv` finds the first, which is the given one.
    for (char** entry = environ; *entry; ++entry)
        environmentTexts.emplace_back(*entry);
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Taken before the spawn, so that the times include starting the process.
    started = std::chrono::steady_clock::now();
    // The first argument must be a path, as `posix_spawn` does not search PATH. It returns its
    // error number, which is why `failure` goes to `strerror`. Both pointer arrays are temporaries
    // that last until the call is over.
    const int failure = posix_spawn(&pid, argumentTexts.front().c_str(), &actions, nullptr,
                                    Pointers(argumentTexts).data(), Pointers(environmentTexts).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, `read` would never report the end of the output,
    // even after the child had gone.
    close(pipeEnds[1]);
    if (failure != 0)
        throw std::runtime_error{fmt::format("{0} cannot be started: {1}", arguments.front(), std::strerror(failure))};
}

ChildProcess::~ChildProcess() {
    // SIGTERM becomes a quit request, which the program answers by storing its preferences.
    kill(pid, SIGTERM);
    int status = 0;
    // Waits until the child has really ended, so that whatever is measured next does not share the
    // machine with it.
    waitpid(pid, &status, 0);
    close(output);
}

double ChildProcess::WaitForLine(const std::string& text, double limitSeconds) {
    LineWith(text, limitSeconds);
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - started}.count();
}

std::string ChildProcess::LineWith(const std::string& text, double limitSeconds) {
    // The limit counts from the child's start and not from this call: with a limit of 60, a call
    // made 50 seconds after the start waits 10 more.
    const auto limit = started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>{limitSeconds});
    // Goes through the lines already held before it waits for new ones.
    for (std::size_t seen = 0;; ++seen) {
        while (seen == lines.size()) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= limit)
                throw std::runtime_error{fmt::format("\"{0}\" did not come within {1} s", text, limitSeconds)};
            if (!ReadFor(limit - now))
                throw std::runtime_error{fmt::format("the program ended before \"{0}\"{1}", text,
                                                     lines.empty() ? "" : ", after \"" + lines.back() + "\"")};
        }
        if (lines[seen].find(text) != std::string::npos) {
            std::string line = std::move(lines[seen]);
            // Takes away the match and all before it. Of A, B and C with the match at B, only C is
            // left for the next call.
            lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(seen) + 1);
            return line;
        }
    }
}

void ChildProcess::Idle(double seconds) {
    const auto until =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>{seconds});
    for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now()) {
        // After the end of the output `ReadFor` returns at once, so the remaining time is slept
        // through instead of spent in a busy loop.
        if (!ReadFor(until - now))
            std::this_thread::sleep_until(until);
    }
    lines.clear();
}

bool ChildProcess::ReadFor(std::chrono::steady_clock::duration wait) {
    pollfd request{output, POLLIN, 0};
    // The cast rounds down, so one is added: with 0.4 ms left, `poll` waits 1 ms and not 0, which
    // would spin until the limit.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count() + 1;
    // A wait that ran out is no end of the output; the callers look at the clock themselves.
    if (poll(&request, 1, static_cast<int>(milliseconds)) <= 0)
        return true;
    std::array<char, 4096> buffer{};
    const ssize_t got = read(output, buffer.data(), buffer.size());
    if (got <= 0)
        return false;
    pending.append(buffer.data(), static_cast<std::size_t>(got));
    // One read may bring several lines or a part of one: "ab\ncd" gives the line "ab" and keeps
    // "cd" until its end arrives.
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        lines.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
    }
    return true;
}

std::int64_t ChildProcess::ResidentBytes() const {
    return ResidentBytesIn(fmt::format("/proc/{0}/status", pid));
}

double ChildProcess::ProcessorSeconds() const {
    std::ifstream file{fmt::format("/proc/{0}/stat", pid)};
    std::string text{std::istreambuf_iterator<char>{file}, {}};
    // The name in brackets may hold spaces; the fields are counted from after it.
    std::istringstream fields{text.substr(text.rfind(')') + 2)};
    std::string field;
    long userTicks = 0;
    long systemTicks = 0;
    // The first field after the name is the third of the file, so the index starts at 3; 14 is the
    // time in user mode and 15 that in the kernel.
    for (int index = 3; fields >> field; ++index) {
        if (index == 14)
            userTicks = std::stol(field);
        if (index == 15) {
            systemTicks = std::stol(field);
            break;
        }
    }
    // At 100 ticks a second, 150 ticks are 1.5 seconds.
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::int64_t OwnResidentBytes() {
    return ResidentBytesIn("/proc/self/status");
}

} // namespace Bench
