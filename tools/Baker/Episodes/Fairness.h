#pragma once

#include "Baker/Episodes/BakedEpisode.h"

namespace Baker {

/// A sentence for each way in which an episode hides an object unfairly: less than half of it shows, it or its
/// interactable lies too near the edge of the map, or it overlaps another.
std::vector<std::string> FindUnfairness(const BakedEpisode& episode);

} // namespace Baker
