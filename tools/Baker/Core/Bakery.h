#pragma once

#include "Baker/Core/JobList.h"
#include "Baker/Core/PicturePackage.h"
#include "Baker/Core/Sources.h"
#include "Baker/Core/Workers.h"

#include <iosfwd>
#include <thread>

namespace Baker {

struct BakeOptions {
    Path source;
    Path output;
    std::string only;          ///< Jobs whose names do not start with this are left as they are.
    std::uint64_t version = 0; ///< Everything is baked again when this changes.
    unsigned threads = std::thread::hardware_concurrency();
};

struct BakeResult {
    std::set<std::string> baked;       ///< The jobs that ran and succeeded.
    std::vector<std::string> failures; ///< Each starts with the name of its job or file.
};

/// One bake: runs the jobs that are out of date, and removes the files that no job makes any more.
class Bakery {
public:
    Bakery(BakeOptions bakeOptions, std::ostream& progress);

    /// A job that fails does not stop the others.
    BakeResult Bake(const std::vector<Recipe>& recipes);

private:
    void ForgetJobsNotIn(const JobList& jobs);
    bool IsCurrent(const std::string& name);
    void Run(const JobList::Entry& entry);
    void Enter(const std::string& name, JobRecord record);
    void RemoveOutputs(const std::set<std::string>& outputs);
    void ReportSharedOutputs();

    BakeOptions options;
    std::ostream& progress;
    Path ledgerFile;
    Sources sources;
    PicturePackage pictures;
    Workers workers;
    std::vector<JobList::Entry> due;

    std::mutex mutex; ///< Guards what follows while jobs run.
    Ledger ledger;
    BakeResult result;
};

} // namespace Baker
