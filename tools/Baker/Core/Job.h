#pragma once

#include "Baker/Core/Ledger.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <mutex>

namespace Baker {

class PicturePackage;
class Sources;
class Workers;

/// A running job's way to its sources and outputs. It notes what the job reads, and the job runs again when any of
/// that changes. Sources are relative to content/ and outputs to the content folder. Any thread may call it.
class Job {
public:
    Job(Sources& sources, PicturePackage& pictures, Workers& workers, Path outputFolder);

    std::string Read(const Path& source);
    /// Comments are allowed.
    nlohmann::json ReadJson(const Path& source);
    bool Exists(const Path& source);
    /// The files beneath a folder, sorted, as paths that Read takes. A missing folder has none.
    std::vector<Path> List(const Path& folder);
    /// The SVG document of a picture from the picture package, such as "deciduous-tree". All are 128 x 128.
    std::string Picture(const std::string& name);
    /// For a file that something else reads on the job's behalf. Returns where it is.
    Path DependOn(const Path& source);

    void Write(const Path& output, std::string_view bytes);

    /// Calls `work` for 0 to count - 1, on as many threads as are free.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

    const JobRecord& Record() const { return record; }

private:
    Sources& sources;
    PicturePackage& pictures;
    Workers& workers;
    Path outputFolder;
    std::mutex mutex;
    JobRecord record;
};

} // namespace Baker
