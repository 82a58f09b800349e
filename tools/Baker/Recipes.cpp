/*
 * Lists the recipes that fill the job list, and defines those that copy files unchanged.
 * AddCopyJobs must stay last in the list, because it takes whatever sources the others have left.
 */
#include "Baker/Recipes.h"

#include "Baker/Core/PicturePackage.h"
#include "Baker/Episodes/EpisodeRecipe.h"
#include "Baker/Pictures/PictureRecipes.h"
#include "Baker/Sound/SoundRecipe.h"
#include "Baker/Wardrobe/WardrobeRecipe.h"

namespace Baker {
namespace {

// Captures both paths by value, so that the job does not refer to the caller's temporaries.
void AddCopy(JobList& jobs, const Path& output, const Path& source) {
    jobs.Add(output, [=](Job& job) { job.Write(output, job.Read(source)); });
}

} // namespace

std::vector<Recipe> AllRecipes() {
    // Slow jobs come first, so that none of them is left running alone at the end.
    return {
        AddSoundJobs,  AddEpisodeJobs, AddWardrobeJobs, AddAtlasJobs,
        AddSpriteJobs, AddIconJobs,    AddPackageJobs,  AddCopyJobs,
    };
}

void AddPackageJobs(JobList& jobs) {
    const Path fredoka = NodeModule("@expo-google-fonts/fredoka");
    AddCopy(jobs, "fonts/Fredoka-Medium.ttf", fredoka / "500Medium/Fredoka_500Medium.ttf");
    AddCopy(jobs, "fonts/Fredoka-SemiBold.ttf", fredoka / "600SemiBold/Fredoka_600SemiBold.ttf");
    AddCopy(jobs, "fonts/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    AddCopy(jobs, "licences/Fredoka.txt", fredoka / "LICENSE_FONT");
    AddCopy(jobs, "licences/DejaVu.txt", "/usr/share/doc/fonts-dejavu-core/copyright");
    // The sound recipe plays tunes with this sound font, so its licence is included although the
    // font itself is not copied here.
    AddCopy(jobs, "licences/FluidR3Mono.txt", "/usr/share/doc/fluidr3mono-gm-soundfont/copyright");
    AddCopy(jobs, "licences/Apache-2.0.txt", "/usr/share/common-licenses/Apache-2.0");
}

void AddCopyJobs(JobList& jobs) {
    // A source keeps its own path as its output.
    for (const Path& source : jobs.Take({}))
        AddCopy(jobs, source, source);
}

} // namespace Baker
