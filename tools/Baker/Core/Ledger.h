#pragma once

#include "Baker/Core/Files.h"

#include <map>
#include <set>

namespace Baker {

/// What a job read and wrote when it last ran.
struct JobRecord {
    bool succeeded = false;
    std::uint64_t version = 0; ///< Of the baker that ran it.
    std::map<std::string, std::uint64_t> inputs;
    std::set<std::string> outputs;
};

/// The record of each job by its name, kept from one bake to the next.
using Ledger = std::map<std::string, JobRecord>;

/// A missing or damaged ledger is an empty one: everything is baked again.
Ledger LoadLedger(const Path& file);
void SaveLedger(const Path& file, const Ledger& ledger);

} // namespace Baker
