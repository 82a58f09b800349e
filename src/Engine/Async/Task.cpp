/*
 * Holds the state that a task shares with its source: whether it is done, its error and what to
 * run afterwards. Finishing runs the continuations, while abandoning destroys them together with
 * any coroutines they own.
 */
#include "Engine/Async/Task.h"

#include "Engine/Core/Guard.h"

#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

/// Destroys a suspended coroutine unless it gets resumed.
class Suspended {
public:
    explicit Suspended(std::coroutine_handle<> waiting) : coroutine(waiting) {}
    Suspended(const Suspended&) = delete;
    Suspended& operator=(const Suspended&) = delete;
    ~Suspended() {
        if (coroutine)
            coroutine.destroy();
    }

    // Gives up the handle first, since a resumed coroutine may run to its end and free itself.
    void Resume() { std::exchange(coroutine, nullptr).resume(); }

private:
    std::coroutine_handle<> coroutine;
};

} // namespace

TaskState::~TaskState() {
    if (error && !errorSeen)
        Guard([this] { std::rethrow_exception(error); });
}

bool TaskState::Failed() {
    // Asking counts as having seen the error, so the destructor no longer reports it.
    errorSeen = errorSeen || error;
    return error != nullptr;
}

void TaskState::ExpectSuccess() {
    if (!done)
        throw std::logic_error("A task's result was taken before it was done.");
    if (Failed())
        std::rethrow_exception(error);
}

void TaskState::Finish(std::exception_ptr failure) {
    // Set before the continuations run, so one that adds another has it run at once.
    if (std::exchange(done, true))
        throw std::logic_error("A task was finished twice.");
    error = std::move(failure);
    for (const auto& continuation : std::exchange(continuations, {}))
        Guard(continuation);
}

void TaskState::WhenDone(std::function<void()> continuation) {
    if (done)
        Guard(continuation);
    else
        continuations.push_back(std::move(continuation));
}

void TaskState::ResumeWhenDone(std::coroutine_handle<> waiting) {
    // For a task that is not done yet; `await_ready` has checked that. The shared pointer is
    // needed because `std::function` must be copyable.
    continuations.emplace_back([suspended = std::make_shared<Suspended>(waiting)] { suspended->Resume(); });
}

void TaskState::Abandon() {
    // Empty once the task has finished. Otherwise, the waiting coroutines are destroyed when this
    // local goes, after the member list has been emptied.
    const auto dropped = std::exchange(continuations, {});
}

} // namespace Engine
