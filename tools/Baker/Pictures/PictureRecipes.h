#pragma once

#include "Baker/Core/JobList.h"

namespace Baker {

/// Each outermost folder beneath atlases/ that holds sources becomes an atlas.
void AddAtlasJobs(JobList& jobs);

/// Each SVG beneath sprites/ becomes a picture of its size, with its mipmaps.
void AddSpriteJobs(JobList& jobs);

/// Each SVG beneath icons/ becomes a PNG of its size, for the window and the desktop.
void AddIconJobs(JobList& jobs);

} // namespace Baker
