#pragma once

#include "Baker/Episodes/BakedEpisode.h"

namespace Baker {

/// A sentence for each way in which an episode hides an object unfairly: less than half of it shows, the HUD keeps it
/// or its interactable out of reach, or it overlaps another.
std::vector<std::string> FindUnfairness(const BakedEpisode& episode);

} // namespace Baker
