#pragma once

#include "Baker/Core/JobList.h"

namespace Baker {

/// The two atlases of the dress-up game, from wardrobe/: the model in each outfit, and the backdrops.
void AddWardrobeJobs(JobList& jobs);

} // namespace Baker
