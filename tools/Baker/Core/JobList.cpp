/*
 * Gathers the jobs of a bake under unique names, and hands out sources by cutting them from one
 * shared list.
 */
#include "Baker/Core/JobList.h"

#include <algorithm>

namespace Baker {

std::vector<Path> JobList::Take(const Path& folder, std::string_view ending) {
    // The empty part adds a trailing slash, so "art" takes "art/a.svg" but not "art-old/a.svg".
    const std::string prefix = folder / "";
    const auto stays = [&](const Path& file) {
        return !file.native().starts_with(prefix) || !file.native().ends_with(ending);
    };
    // A stable partition keeps the old order on both sides, so sources that came sorted stay
    // sorted.
    const auto firstTaken = std::stable_partition(untaken.begin(), untaken.end(), stays);
    std::vector<Path> taken{firstTaken, untaken.end()};
    untaken.erase(firstTaken, untaken.end());
    return taken;
}

void JobList::Add(std::string name, std::function<void(Job&)> work) {
    if (Has(name))
        throw std::runtime_error(name + ": two sources make this file");
    entries.push_back({std::move(name), std::move(work)});
}

bool JobList::Has(const std::string& name) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.name == name; });
}

} // namespace Baker
