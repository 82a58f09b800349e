#pragma once

#include "Baker/Core/JobList.h"

namespace Baker {

/// Each tune in ABC notation beneath audio/ becomes an Ogg Vorbis file: a loop in audio/Music/, else an effect.
void AddSoundJobs(JobList& jobs);

} // namespace Baker
