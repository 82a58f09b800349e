#pragma once

#include "Baker/Core/JobList.h"

namespace Baker {

/// Bakes plans/: each plan of an episode into an episode file and four pictures of its ground, each list of props into
/// an atlas and templates, and the plans of banners into their atlas.
void AddEpisodeJobs(JobList& jobs);

} // namespace Baker
