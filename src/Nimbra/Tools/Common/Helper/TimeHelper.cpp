/*
 * Splits a duration into its two leading units, so 3725 seconds gives "1h2m".
 */
#include "Nimbra/Tools/Common/Helper/TimeHelper.h"

#include <fmt/core.h>

#include <cmath>

namespace Nimbra::TimeHelper {

std::string FormatTime(float timeInSeconds) {
    constexpr double SecondsPerDay = 86400;
    // Rounding to milliseconds lifts 59.9996 to 60, giving "1m0s" instead of "0m59s".
    const double rounded = std::round(double{timeInSeconds} * 1000) / 1000;
    // NaN and infinity count as 0, since casting them to int is undefined.
    const int seconds = std::isfinite(rounded) ? static_cast<int>(std::fmod(rounded, SecondsPerDay)) : 0;
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    return hours > 0 ? fmt::format("{0}h{1}m", hours, minutes) : fmt::format("{0}m{1}s", minutes, seconds % 60);
}

} // namespace Nimbra::TimeHelper
