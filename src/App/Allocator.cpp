#include "App/Allocator.h"

#include <malloc.h>

namespace App {

/// Left alone, the C library comes to keep whole pictures in its heaps, which then never shrink. Once that is forbidden
/// it must be told to keep some spare room, or a software GL driver's scratch memory goes back to the system and is
/// faulted in again in every frame, which makes a frame several times as long. The number of heaps binds only threads
/// that start afterwards, hence first in `main`.
void TuneAllocator(int heaps) {
    constexpr int Mebibyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, Mebibyte);
    mallopt(M_TRIM_THRESHOLD, 16 * Mebibyte);
    if (heaps > 0)
        mallopt(M_ARENA_MAX, heaps);
}

} // namespace App
