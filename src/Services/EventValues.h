#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Services {

/// The keys and values of an analytics event, in the order in which they are reported.
using EventValues = std::vector<std::pair<std::string, std::string>>;

} // namespace Services
