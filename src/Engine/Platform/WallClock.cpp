/*
 * Reads UTC from the system clock and the offset from the C library's time zone data.
 */
#include "Engine/Platform/WallClock.h"

#include "Engine/Core/RunState.h"

#include <ctime>

namespace Engine {

WallClock& WallClock::Current() {
    return RunState<WallClock>();
}

DateTime WallClock::Utc() const {
    return DateTime{std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now().time_since_epoch())};
}

std::chrono::seconds WallClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    // Taken for this moment, so the offset follows daylight saving time.
    localtime_r(&now, &fields);
    return std::chrono::seconds{fields.tm_gmtoff};
}

} // namespace Engine
