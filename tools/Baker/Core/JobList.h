#pragma once

#include "Baker/Core/Job.h"

namespace Baker {

/// The jobs of one bake, gathered from the recipes, and the sources that no recipe has taken yet.
class JobList {
public:
    struct Entry {
        std::string name;
        std::function<void(Job&)> work;
    };

    explicit JobList(std::vector<Path> sources) : untaken(std::move(sources)) {}

    /// Hands over the sources beneath a folder (those with an ending such as ".svg", if one is given), sorted.
    /// Later recipes do not see them, so they are not copied.
    std::vector<Path> Take(const Path& folder, std::string_view ending = {});

    /// A job is named after its main output. Jobs start in the order they were added, and cannot use each other's
    /// outputs.
    void Add(std::string name, std::function<void(Job&)> work);

    const std::vector<Entry>& Entries() const { return entries; }
    bool Has(const std::string& name) const;

private:
    std::vector<Path> untaken;
    std::vector<Entry> entries;
};

/// Adds the jobs for one kind of source. It runs on every bake, so it leaves all reading to the jobs.
using Recipe = std::function<void(JobList&)>;

} // namespace Baker
