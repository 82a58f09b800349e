#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RunningRoutine;

/// Timed logic as a coroutine; see `Component::StartRoutine`. It can await `NextFrame`, `EndOfFrame`, `Seconds`,
/// `RealSeconds`, `Until`, a `Task` or another routine, whose error then becomes its own.
///
/// Take parameters by value: the caller is long gone when the routine goes on.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Coroutine made) : coroutine(made) {}

    Coroutine coroutine;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine{Coroutine::from_promise(*this)}; }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    void WaitForFrame() const;
    void WaitForEndOfFrame() const;
    void WaitSeconds(float seconds) const;
    void WaitRealSeconds(float seconds) const;
    void WaitUntil(std::function<bool()> condition) const;

private:
    friend class Routine;
    friend class Scheduler;

    RunningRoutine* running = nullptr;
    Coroutine caller;
    std::exception_ptr error;
};

/// Refers to a routine that has been started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> started) : routine(std::move(started)) {}

    bool IsRunning() const;
    /// A routine that is stopped while it executes goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// What the waits have in common. They have constructors because g++ 12 miscompiles aggregate awaiters.
struct Wait {
    bool await_ready() const { return false; }
    void await_resume() const {}
};

struct NextFrame : Wait {
    NextFrame() {}
    void await_suspend(Routine::Coroutine routine) const { routine.promise().WaitForFrame(); }
};

/// Goes on when this frame has been drawn.
struct EndOfFrame : Wait {
    EndOfFrame() {}
    void await_suspend(Routine::Coroutine routine) const { routine.promise().WaitForEndOfFrame(); }
};

/// Game time. Always waits for a later frame, even for 0 seconds.
struct Seconds : Wait {
    explicit Seconds(float length) : seconds(length) {}
    void await_suspend(Routine::Coroutine routine) const { routine.promise().WaitSeconds(seconds); }
    float seconds;
};

struct RealSeconds : Wait {
    explicit RealSeconds(float length) : seconds(length) {}
    void await_suspend(Routine::Coroutine routine) const { routine.promise().WaitRealSeconds(seconds); }
    float seconds;
};

/// Tests the condition at once and then once a frame. Let the lambda capture by reference only.
struct Until : Wait {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Coroutine routine) const { routine.promise().WaitUntil(condition); }
    std::function<bool()> condition;
};

} // namespace Engine
