#pragma once

#include "Services/EventValues.h"

#include <cstdint>

namespace Services {

/// A file of events, a line of JSON each. When it is full it replaces the one before it, "<name>.old", and a new one
/// begins.
class EventFile {
public:
    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    explicit EventFile(std::string fileName) : name(std::move(fileName)) {}

    /// `context` goes beside the event's values. A failure loses the event, and the first is logged.
    void Record(const std::string& event, const EventValues& values, const EventValues& context);

private:
    void Append(const std::string& line) const;

    std::string name;
    bool failing = false;
};

} // namespace Services
