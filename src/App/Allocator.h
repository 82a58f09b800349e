#pragma once

namespace App {

/// Sets how the C library's heaps give memory back to the system, for the whole process. Call it first in `main`.
void TuneAllocator();

} // namespace App
