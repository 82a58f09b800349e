#pragma once

#include "Baker/Core/JobList.h"

namespace Baker {

/// The recipes of the game's content.
std::vector<Recipe> AllRecipes();

/// Copies the fonts and the licence texts out of their packages.
void AddPackageJobs(JobList& jobs);

/// Copies every source that no earlier recipe has taken.
void AddCopyJobs(JobList& jobs);

} // namespace Baker
