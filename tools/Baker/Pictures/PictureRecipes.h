#pragma once

#include "Baker/Core/JobList.h"

namespace Baker {

/// Each outermost folder beneath atlases/ that holds sources becomes an atlas.
void AddAtlasJobs(JobList& jobs);

/// Each SVG beneath sprites/ becomes a PNG of its size.
void AddSpriteJobs(JobList& jobs);

} // namespace Baker
