#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Bench {

/// Another program, started now, whose standard error is read line by line. It is ended when this dies.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" entries that are added to this program's own.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Seconds from the start until a line that contains `text` arrived. Throws when the program ends first, giving its
    /// last line, or when the limit passes.
    double WaitForLine(const std::string& text, double limitSeconds);
    /// The same, but gives the line.
    std::string LineWith(const std::string& text, double limitSeconds);
    /// Reads its output for that long, so that it never waits on a full pipe.
    void Idle(double seconds);

    /// What it has in memory, from /proc.
    std::int64_t ResidentBytes() const;
    /// Processor time that all its threads have used.
    double ProcessorSeconds() const;

private:
    /// False when the program has closed its end.
    bool ReadFor(std::chrono::steady_clock::duration wait);

    pid_t pid = -1;
    int output = -1;
    std::chrono::steady_clock::time_point started;
    std::string pending;
    std::vector<std::string> lines;
};

/// What this process has in memory.
std::int64_t OwnResidentBytes();

} // namespace Bench
