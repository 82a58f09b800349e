/*
 * Connects routines to the scheduler's record of them. Awaiting a wait only notes in that record
 * what is awaited, and awaiting another routine makes it the innermost one. The scheduler does the
 * actual resuming, and handles reach the record through a weak pointer.
 */
#include "Engine/Async/Routine.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Time.h"

namespace Engine {

Routine::~Routine() {
    if (coroutine)
        coroutine.destroy();
}

void Routine::await_suspend(Coroutine caller) const {
    promise_type& callee = coroutine.promise();
    callee.caller = caller;
    // Shared by the whole chain of calls, so a wait at any depth suspends the routine as a whole.
    callee.running = caller.promise().running;
    callee.running->innermost = coroutine;
}

void Routine::await_resume() const {
    // Runs in the caller once the callee has finished, which passes the error one level outwards.
    if (const auto& error = coroutine.promise().error)
        std::rethrow_exception(error);
}

void Routine::promise_type::WaitForFrame() const {
    running->wait = RunningRoutine::For::Frame;
}

void Routine::promise_type::WaitForEndOfFrame() const {
    running->wait = RunningRoutine::For::EndOfFrame;
}

void Routine::promise_type::WaitSeconds(float seconds) const {
    running->wait = RunningRoutine::For::GameTime;
    running->due = Time::Now() + seconds;
}

void Routine::promise_type::WaitRealSeconds(float seconds) const {
    running->wait = RunningRoutine::For::RealTime;
    running->due = Time::RealNow() + seconds;
}

void Routine::promise_type::WaitUntil(std::function<bool()> condition) const {
    running->wait = RunningRoutine::For::Condition;
    running->condition = std::move(condition);
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    // Only marks the record, because a coroutine must not be destroyed while it executes.
    if (const auto running = routine.lock())
        running->ended = true;
}

} // namespace Engine
