#include "HeapWatch.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace Tests {

namespace {

thread_local bool watching = false;
// Signed: a block taken before the watch began may be given back during it.
thread_local std::ptrdiff_t held = 0;
thread_local std::ptrdiff_t most = 0;

void* Take(std::size_t bytes) {
    void* block = std::malloc(bytes ? bytes : 1);
    if (watching && block) {
        held += static_cast<std::ptrdiff_t>(malloc_usable_size(block));
        most = std::max(most, held);
    }
    return block;
}

void Give(void* block) {
    if (watching && block)
        held -= static_cast<std::ptrdiff_t>(malloc_usable_size(block));
}

} // namespace

HeapWatch::HeapWatch() {
    held = 0;
    most = 0;
    watching = true;
}

HeapWatch::~HeapWatch() {
    watching = false;
}

std::size_t HeapWatch::MostHeld() const {
    return static_cast<std::size_t>(most);
}

} // namespace Tests

// The library's array forms of `new` and `delete` call these; the aligned forms go their own way, and no picture's room
// is aligned beyond the heap's own. Without the form that does not throw, a sanitizer's own would hand out blocks that
// these `delete`s then give back.
void* operator new(std::size_t bytes) {
    void* block = Tests::Take(bytes);
    if (!block)
        throw std::bad_alloc{};
    return block;
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return Tests::Take(bytes);
}

void operator delete(void* block) noexcept {
    Tests::Give(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    Tests::Give(block);
    std::free(block);
}
