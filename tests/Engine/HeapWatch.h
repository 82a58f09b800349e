#pragma once

#include <cstddef>

namespace Tests {

/// Watches the room that this thread takes through `new` while it lives, and keeps the most that it held at once.
/// Replacing `new` for the whole program makes every block seen; only the watched thread's are counted. Watches do not
/// nest.
class HeapWatch {
public:
    HeapWatch();
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;
    ~HeapWatch();

    /// In bytes as the heap hands them out, which may be a little more than asked for.
    std::size_t MostHeld() const;
};

} // namespace Tests
