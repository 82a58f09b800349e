#pragma once

#include <string>

/// Durations as text.
namespace Nimbra::TimeHelper {

/// Such as "1h2m", or "0m59s" within the first hour of a day. Whole days are dropped.
std::string FormatTime(float timeInSeconds);

} // namespace Nimbra::TimeHelper
