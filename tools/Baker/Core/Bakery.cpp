/*
 * Runs the jobs that are out of date, and keeps a ledger of what each one read and made. Bake
 * drops the records of jobs that no recipe lists, collects the due jobs, runs them on the workers,
 * and then looks for files claimed by two jobs. Running jobs share the ledger and the result, so
 * Run holds the mutex while it updates them; the steps before and after the parallel loop run
 * alone.
 */
#include "Baker/Core/Bakery.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace Baker {
namespace {

/// The ledger lies beside the content folder, so that it is not shipped with it.
Path LedgerBeside(const Path& folder) {
    // The empty part adds a trailing slash if there is none, and parent_path takes it off again.
    // So share/tuckaway and share/tuckaway/ both give share/tuckaway.ledger.json.
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path() += ".ledger.json";
}

} // namespace

// The options are declared first in the class, so the later members can be built from them once
// bakeOptions has been moved away.
Bakery::Bakery(BakeOptions bakeOptions, std::ostream& progress)
    : options(std::move(bakeOptions)), progress(progress), ledgerFile(LedgerBeside(options.output)),
      sources(options.source), workers(options.threads), ledger(LoadLedger(ledgerFile)) {}

BakeResult Bakery::Bake(const std::vector<Recipe>& recipes) {
    JobList jobs{ListFiles(options.source)};
    for (const Recipe& recipe : recipes)
        recipe(jobs);

    ForgetJobsNotIn(jobs);
    for (const JobList::Entry& entry : jobs.Entries()) {
        // An empty filter matches each name, so without one all outdated jobs are due.
        if (entry.name.starts_with(options.only) && !IsCurrent(entry.name))
            due.push_back(entry);
    }
    workers.ForEach(due.size(), [&](std::size_t index) { Run(due[index]); });
    ReportSharedOutputs();
    // Saved again because the check for shared outputs may have marked jobs as failed.
    SaveLedger(ledgerFile, ledger);
    return result;
}

void Bakery::ForgetJobsNotIn(const JobList& jobs) {
    std::set<std::string> orphans;
    std::erase_if(ledger, [&](const auto& entry) {
        if (jobs.Has(entry.first))
            return false;
        orphans.insert(entry.second.outputs.begin(), entry.second.outputs.end());
        return true;
    });
    // Comes after the records are erased, because RemoveOutputs spares files that a record still
    // lists. A file that a remaining job has taken over stays.
    RemoveOutputs(orphans);
}

bool Bakery::IsCurrent(const std::string& name) {
    // Adds an empty record if the job has none yet.
    const JobRecord& record = ledger[name];
    const auto unchanged = [&](const auto& input) { return sources.FingerprintOf(input.first) == input.second; };
    const auto present = [&](const std::string& output) { return std::filesystem::exists(options.output / output); };
    return record.succeeded && record.version == options.version &&
           std::all_of(record.inputs.begin(), record.inputs.end(), unchanged) &&
           std::all_of(record.outputs.begin(), record.outputs.end(), present);
}

void Bakery::Run(const JobList::Entry& entry) {
    Job job{sources, pictures, workers, options.output};
    std::string failure;
    try {
        entry.work(job);
    } catch (const std::exception& error) {
        failure = fmt::format("{}: {}", entry.name, error.what());
    }

    // Taken after a failure too, so the record keeps what the job noted before it threw.
    JobRecord record = job.Record();
    record.succeeded = failure.empty();
    record.version = options.version;

    const std::lock_guard lock{mutex};
    if (record.succeeded)
        result.baked.insert(entry.name);
    else
        result.failures.push_back(failure);
    // Finished jobs are the baked and the failed ones, this one included, so the third of eight
    // shows [3/8].
    progress << fmt::format("[{}/{}] {}{}\n", result.baked.size() + result.failures.size(), due.size(), entry.name,
                            record.succeeded ? "" : " FAILED")
             << std::flush;
    Enter(entry.name, std::move(record));
}

void Bakery::Enter(const std::string& name, JobRecord record) {
    const std::set<std::string> earlier = ledger[name].outputs;
    // After a failure the last good outputs stay, so that the game still runs.
    if (!record.succeeded)
        record.outputs.insert(earlier.begin(), earlier.end());
    ledger[name] = std::move(record);
    // Needs the new record in place. If the job made a and b before and now makes b and c, only a
    // loses its maker and is removed.
    RemoveOutputs(earlier);
    // Saved at once, so that a bake that is interrupted keeps what it has done.
    SaveLedger(ledgerFile, ledger);
}

void Bakery::RemoveOutputs(const std::set<std::string>& outputs) {
    for (const std::string& output : outputs) {
        const auto makesIt = [&](const auto& entry) { return entry.second.outputs.contains(output); };
        if (std::none_of(ledger.begin(), ledger.end(), makesIt))
            std::filesystem::remove(options.output / output);
    }
}

void Bakery::ReportSharedOutputs() {
    std::map<std::string, std::string> makers;
    for (auto& [name, record] : ledger) {
        for (const std::string& output : record.outputs) {
            // The first job to list an output stays its maker, since emplace does not replace an
            // entry. A later job with the same output is the clash.
            const auto [maker, isFirst] = makers.emplace(output, name);
            if (isFirst)
                continue;
            result.failures.push_back(fmt::format("{}: made by both {} and {}", output, maker->second, name));
            // Nobody knows whose file it is now, so both run again.
            record.succeeded = ledger[maker->second].succeeded = false;
        }
    }
}

} // namespace Baker
