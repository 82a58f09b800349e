#pragma once

#include <string_view>

namespace Baker {

/// The written length in seconds of a MIDI file: a whole number of quavers, closing rests included.
/// Throws if its tempo changes or its voices differ in length, since such a tune would not loop in time.
double LoopSeconds(std::string_view midi);

} // namespace Baker
