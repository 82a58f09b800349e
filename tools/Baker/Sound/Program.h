#pragma once

#include <string>
#include <vector>

namespace Baker {

/// Runs a program from the search path, without a shell, and returns what it printed on either stream.
/// Throws, with that text, if it cannot start or fails.
std::string RunProgram(const std::vector<std::string>& command);

} // namespace Baker
