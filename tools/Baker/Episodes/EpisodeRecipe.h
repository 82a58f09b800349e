#pragma once

#include "Baker/Core/JobList.h"

namespace Baker {

/// Bakes plans/: each plan of an episode into an episode file and four pictures of its ground, each list of props into
/// an atlas and templates, and the banners and the kinds of hidden object into an atlas each.
void AddEpisodeJobs(JobList& jobs);

} // namespace Baker
