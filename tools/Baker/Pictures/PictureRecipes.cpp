/*
 * Takes the sources of atlases, sprites and icons from the job list and adds a job for each
 * output. The jobs capture their paths by value, so they do not depend on the loops that add them.
 */
#include "Baker/Pictures/PictureRecipes.h"

#include "Baker/Pictures/AtlasFolder.h"

namespace Baker {
namespace {

// Climbs through all ancestors, so atlases/a/b/c lies within atlases/a even if atlases/a/b is not
// in the set. The path must be relative: a root is its own parent.
bool LiesWithinAny(const Path& folder, const std::set<Path>& others) {
    const Path parent = folder.parent_path();
    return !parent.empty() && (others.contains(parent) || LiesWithinAny(parent, others));
}

} // namespace

void AddAtlasJobs(JobList& jobs) {
    std::set<Path> folders;
    for (const Path& source : jobs.Take("atlases")) {
        // Such a file would put `atlases` itself in the set, and every other folder would then lie
        // within it.
        if (source.parent_path() == "atlases")
            throw std::runtime_error(source.string() + ": it belongs in the folder of an atlas");
        folders.insert(source.parent_path());
    }
    for (const Path& folder : folders) {
        if (LiesWithinAny(folder, folders))
            continue;
        const std::string file = folder.string() + ".json";
        jobs.Add(file, [=](Job& job) { BakeAtlas(job, file, ReadAtlasFolder(job, folder)); });
    }
}

void AddSpriteJobs(JobList& jobs) {
    for (const Path& source : jobs.Take("sprites", ".svg")) {
        const Path file = Path{source}.replace_extension(".mips");
        jobs.Add(file, [=](Job& job) { job.Write(file, Svg::Load(job, source).Render().EncodeMipmaps()); });
    }
}

void AddIconJobs(JobList& jobs) {
    for (const Path& source : jobs.Take("icons", ".svg")) {
        const Path file = Path{source}.replace_extension(".png");
        jobs.Add(file, [=](Job& job) { job.Write(file, Svg::Load(job, source).Render().EncodePng()); });
    }
}

} // namespace Baker
