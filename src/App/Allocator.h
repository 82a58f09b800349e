#pragma once

namespace App {

/// How many heaps all of the process's threads share. None leaves the C library's own choice: a heap for each thread
/// that allocates at the same time as another, up to several for each core.
inline constexpr int SharedHeaps = 1;

/// Sets how the C library's heaps give memory back to the system, for the whole process, and how many heaps its threads
/// share (0: the library's own choice). Call it first in `main`: the heaps of threads already started stay theirs.
void TuneAllocator(int heaps = SharedHeaps);

} // namespace App
