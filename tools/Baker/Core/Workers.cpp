/*
 * Shares out a loop's indices through one atomic counter, between the calling thread and helpers
 * drawn from the idle count. The caller works as well, so a nested loop advances even when no
 * helper is free.
 */
#include "Baker/Core/Workers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace Baker {

// The caller counts as one: 8 threads leave 7 helpers, and 0 or 1 leave none.
Workers::Workers(unsigned threads) : idle(std::max(threads, 1U) - 1) {}

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto runNext = [&] {
        const std::size_t index = next++;
        if (index >= count)
            return false;
        try {
            work(index);
        } catch (...) {
            errors[index] = std::current_exception();
        }
        return true;
    };
    const auto assist = [&] {
        while (runNext()) {
        }
        idle.release();
    };

    // Threads fall idle as other loops end, so this one looks for them again before each step.
    std::vector<std::jthread> assistants;
    do {
        while (next + 1 < count && idle.try_acquire())
            assistants.emplace_back(assist);
    } while (runNext());
    // Joins the helpers, which still use the locals above, before the errors are read.
    assistants.clear();

    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

} // namespace Baker
