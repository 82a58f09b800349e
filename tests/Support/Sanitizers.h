#pragma once

namespace Tests {

// Which sanitizers are built in, which GCC and clang say in different ways.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
constexpr bool AddressSanitized = __has_feature(address_sanitizer);
#else
constexpr bool AddressSanitized = false;
#endif

#if defined(__SANITIZE_THREAD__)
constexpr bool ThreadSanitized = true;
#elif defined(__has_feature)
constexpr bool ThreadSanitized = __has_feature(thread_sanitizer);
#else
constexpr bool ThreadSanitized = false;
#endif

/// Both end the program where memory runs out, rather than throw.
constexpr bool HeapSanitized = AddressSanitized || ThreadSanitized;

} // namespace Tests
