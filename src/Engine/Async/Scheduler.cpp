/*
 * Keeps the started routines in a list and drives each until it waits, ends or fails. Starting
 * runs the first stretch at once; later passes resume those whose wait is over. Ended routines
 * stay in the list, merely marked, until the sweep frees them.
 */
#include "Engine/Async/Scheduler.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

#include <optional>

namespace Engine {

using For = RunningRoutine::For;

Scheduler& Scheduler::Current() {
    return RunState<Scheduler>();
}

void Scheduler::Start(Routine routine, const Object& host, const std::function<void(RoutineHandle)>& announce) {
    // A copy of the pointer, since the routine may start others and make the list reallocate.
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine), host));
    running->innermost = running->routine.coroutine;
    running->innermost.promise().running = running.get();
    announce(RoutineHandle{running});
    Resume(*running);
}

void Scheduler::ResumeDue() {
    // Indices and a count taken beforehand allow for routines that are started during the pass.
    // Those have already run their first stretch and are left for a later pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (RunningRoutine& running = *routines[i]; IsDue(running))
            Resume(running);
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (RunningRoutine& running = *routines[i]; !running.ended && running.wait == For::EndOfFrame)
            Resume(running);
    }
}

void Scheduler::Sweep() {
    // Out of the list before they die, since a local's destructor may start a routine.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& running : routines) {
        if (running->ended)
            ended.push_back(std::move(running));
    }
    std::erase(routines, nullptr);
}

bool Scheduler::IsDue(RunningRoutine& running) {
    // One that has already run in this frame is not due again, so even a wait of 0 seconds lasts
    // until a later frame.
    if (running.ended || running.waitingSince == Time::Frame())
        return false;
    switch (running.wait) {
    case For::Frame: return true;
    case For::GameTime: return Time::Now() + Time::Tolerance >= running.due;
    case For::RealTime: return Time::RealNow() + Time::Tolerance >= running.due;
    case For::Condition: break;
    default: return false;
    }
    std::optional<bool> holds;
    Guard(running.host, [&] { holds = running.condition(); });
    // `holds` stays empty when the condition throws, which ends the routine; a plain false keeps
    // it waiting. The condition may also have stopped the routine itself.
    running.ended = running.ended || !holds;
    return !running.ended && *holds;
}

// Calls and returns between nested routines pass through this loop, so they take no frame and no stack.
void Scheduler::Resume(RunningRoutine& running) {
    // Cleared first, because the loop below goes on only until an await sets a new wait.
    running.wait = For::Nothing;
    running.condition = nullptr;
    running.waitingSince = Time::Frame();
    while (running.wait == For::Nothing) {
        const Routine::Coroutine current = running.innermost;
        current.resume();
        // Either a wait was set, which ends the loop, or another routine was called and is now
        // innermost. If A awaits B, the next turn resumes B, and when B is done its caller A is
        // resumed.
        if (!current.done())
            continue;
        running.innermost = current.promise().caller;
        if (!running.innermost) {
            running.ended = true;
            // The outermost routine has no caller to take its error, so it is rethrown here under
            // the guard.
            Guard(running.host, [&] { running.routine.await_resume(); });
            return;
        }
    }
}

} // namespace Engine
