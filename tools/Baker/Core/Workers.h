#pragma once

#include <cstddef>
#include <functional>
#include <semaphore>

namespace Baker {

/// Runs loops in parallel. Loops may nest: together they keep to one number of busy threads.
class Workers {
public:
    explicit Workers(unsigned threads);

    /// Calls `work` for 0 to count - 1, then throws the error of the lowest index that had one.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    std::counting_semaphore<> idle;
};

} // namespace Baker
