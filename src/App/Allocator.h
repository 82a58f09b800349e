#pragma once

namespace App {

/// How many heaps all of the process's threads share. A heap other than the first keeps the free room at its end, up to
/// the trim threshold, where giving back spare memory does not reach it; so with a heap for each thread that decodes a
/// picture, as the C library would have it, or even with two, memory grows from load to load, though the decoding
/// threads wait less for each other's allocations on a busy machine.
inline constexpr int SharedHeaps = 1;

/// Sets how the C library's heaps give memory back to the system, for the whole process, and how many heaps its threads
/// share (0: the library's own choice). Call it first in `main`: the heaps of threads already started stay theirs.
void TuneAllocator(int heaps = SharedHeaps);

} // namespace App
