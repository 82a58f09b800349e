#pragma once

#include <cstdint>

namespace Bench {

/// Counts the heap allocations that the main thread makes through `new` while it lives. Other threads decode pictures
/// and are left out. Counters do not nest.
class AllocationCounter {
public:
    /// With `trace`, the first few allocations print where they come from, on standard error.
    explicit AllocationCounter(bool trace = false);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

    std::int64_t Count() const;
};

} // namespace Bench
