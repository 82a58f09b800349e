#pragma once

#include "Engine/Async/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Object;

/// A started routine with all that it has called, and what it waits for.
struct RunningRoutine {
    enum class For { Nothing, Frame, EndOfFrame, GameTime, RealTime, Condition };

    RunningRoutine(Routine started, const Object& owner) : routine(std::move(started)), host(owner) {}

    Routine routine;
    const Object& host; ///< Valid until the routine has ended, which the host's death brings about.
    Routine::Coroutine innermost;
    For wait = For::Nothing;
    std::uint64_t waitingSince = 0; ///< A frame's number.
    double due = 0;
    std::function<bool()> condition;
    bool ended = false;
};

/// Resumes the run's routines, in the order they were started.
class Scheduler {
public:
    static Scheduler& Current();

    /// Runs the first stretch before it returns. `announce` gets the handle before that, so the routine can be stopped
    /// from inside.
    void Start(Routine routine, const Object& host, const std::function<void(RoutineHandle)>& announce);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Frees the routines that have ended. Runs before their objects' memory goes, as their locals may refer to it.
    void Sweep();

private:
    static bool IsDue(RunningRoutine& running);
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace Engine
