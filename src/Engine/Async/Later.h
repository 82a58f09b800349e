#pragma once

#include "Engine/Async/Task.h"

namespace Engine {

/// Runs `step` early in the next frame, where finished loads and service answers arrive.
void Later(std::function<void()> step);

/// Does `work` on a later frame. The task ends with what it returns or throws.
template <class Work>
Task<std::invoke_result_t<Work>> AnswerLater(Work work) {
    using Result = std::invoke_result_t<Work>;
    const TaskSource<Result> source;
    Later([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                source.Complete();
            } else {
                source.Complete(work());
            }
        } catch (const std::exception&) {
            source.Fail(std::current_exception());
        }
    });
    return source.GetTask();
}

/// Runs the steps that earlier frames have left. For the application alone.
void RunLaterSteps();

} // namespace Engine
