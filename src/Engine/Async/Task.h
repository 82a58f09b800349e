#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

/// What a task and its source share, apart from the value.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Logs an error that nobody has looked at.
    ~TaskState();

    bool IsDone() const { return done; }
    bool Failed();
    /// Throws the task's error, or a `std::logic_error` while it is not done.
    void ExpectSuccess();

    void Finish(std::exception_ptr failure);
    void WhenDone(std::function<void()> continuation);
    /// Owns the coroutine until the task is done, then resumes it.
    void ResumeWhenDone(std::coroutine_handle<> waiting);
    /// The task will never be done: destroys whatever waits for it.
    void Abandon();

private:
    std::vector<std::function<void()>> continuations;
    std::exception_ptr error;
    bool done = false;
    bool errorSeen = false;
};

template <class T>
class TaskSource;

template <class T>
struct TaskPromise;

/// A result that arrives later, on the main thread. A function that returns one may be a coroutine, which starts at
/// once, can await other tasks and is tied to no component: check a `Handle` to `this` after each wait.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    bool IsDone() const { return state->IsDone(); }
    bool Failed() const { return state->Failed(); }

    /// The value; throws the task's error instead when it has failed.
    T Result() const {
        state->ExpectSuccess();
        if constexpr (!std::is_void_v<T>)
            return *state->value;
    }

    /// Runs `callback` when the task is done, at once if it is already. An error of the callback is logged.
    void Then(std::function<void(const Task&)> callback) const {
        state->WhenDone([self = *this, callback = std::move(callback)] { callback(self); });
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        if constexpr (requires { waiting.promise().WaitUntil({}); })
            waiting.promise().WaitUntil([self = *this] { return self.IsDone(); });
        else
            state->ResumeWhenDone(waiting);
    }

private:
    friend class TaskSource<T>;

    struct State : TaskState {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    };

    Task() = default;

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The giving end of a task. Copies share the task; when the last dies unanswered, whatever waits for it is dropped.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return owner->task; }

    /// Takes the value, or nothing for a `Task<>`.
    template <class... Value>
    void Complete(Value&&... value) const {
        const auto state = owner->task.state;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish(nullptr);
    }

    void Fail(const std::exception_ptr& error) const {
        const auto state = owner->task.state;
        state->Finish(error);
    }

private:
    struct Owner {
        ~Owner() { task.state->Abandon(); }
        Task<T> task;
    };

    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};

template <class T>
struct TaskPromiseBase {
    Task<T> get_return_object() const { return source.GetTask(); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { source.Fail(std::current_exception()); }

    TaskSource<T> source;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    TaskPromise() {} // An aggregate would be initialised from the coroutine's arguments.
    void return_value(T value) const { this->source.Complete(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    TaskPromise() {}
    void return_void() const { source.Complete(); }
};

} // namespace Engine
