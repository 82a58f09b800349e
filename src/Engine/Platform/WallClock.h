#pragma once

#include <chrono>

namespace Engine {

/// A date and time of day as some clock shows it, without a time zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The calendar clock. It reads the system's; a test provides one that it can set.
class WallClock {
public:
    virtual ~WallClock() = default;

    static WallClock& Current();

    virtual DateTime Utc() const;
    /// How far the local clock is ahead of UTC.
    virtual std::chrono::seconds LocalOffset() const;

    DateTime Local() const { return Utc() + LocalOffset(); }
};

} // namespace Engine
