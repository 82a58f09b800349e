/*
 * Replaces the global `new` and `delete` of the whole program, so that one function sees each such
 * allocation and can count it. The switches and the count belong to the thread: making a counter
 * resets and starts them for its own thread alone, and destroying it stops them. With tracing on,
 * the first allocations counted also print their call stack.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Bench {

namespace {

constexpr int TracedAllocations = 8;

thread_local bool counting = false;
thread_local bool tracing = false;
thread_local std::int64_t count = 0;

// The count is raised before this runs, so counts 1 to 8 print and the ninth returns at once.
void Trace() {
    if (!tracing || count > TracedAllocations)
        return;
    tracing = false; // Printing a trace may allocate.
    std::array<void*, 24> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    static constexpr char Rule[] = "--- an allocation in a steady frame\n";
    (void)!write(STDERR_FILENO, Rule, sizeof Rule - 1);
    // Writes straight to the descriptor, without the `malloc` that `backtrace_symbols` would need.
    backtrace_symbols_fd(frames.data(), depth, STDERR_FILENO);
    tracing = true;
}

void* Allocate(std::size_t bytes, std::size_t alignment) {
    if (counting) {
        ++count;
        Trace();
    }
    // `aligned_alloc` wants a multiple of the alignment, so the size is rounded up: 100 bytes
    // aligned to 64 become 163 / 64 * 64 = 128. For no bytes, `malloc` may give null, which would
    // pass for a lack of memory, so it is asked for one. Memory from either goes back through
    // `free`, as each `delete` below does.
    void* memory = alignment > alignof(std::max_align_t)
                       ? std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment)
                       : std::malloc(bytes ? bytes : 1);
    if (!memory)
        throw std::bad_alloc{};
    return memory;
}

} // namespace

AllocationCounter::AllocationCounter(bool trace) {
    count = 0;
    tracing = trace;
    counting = true;
}

AllocationCounter::~AllocationCounter() {
    counting = false;
    tracing = false;
}

std::int64_t AllocationCounter::Count() const {
    // Reads the calling thread's count, so ask on the thread that made the counter.
    return count;
}

} // namespace Bench

// The library's other forms of `new`, such as the one that does not throw, call these.
void* operator new(std::size_t bytes) {
    return Bench::Allocate(bytes, alignof(std::max_align_t));
}

void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return Bench::Allocate(bytes, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t bytes) {
    return Bench::Allocate(bytes, alignof(std::max_align_t));
}

void* operator new[](std::size_t bytes, std::align_val_t alignment) {
    return Bench::Allocate(bytes, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
