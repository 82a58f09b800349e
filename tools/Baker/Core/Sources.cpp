/*
 * Fingerprints a source when it is first asked for and keeps the result, so jobs that share this
 * object agree on it for the whole bake, even if the file changes meanwhile.
 */
#include "Baker/Core/Sources.h"

namespace Baker {
namespace {

std::uint64_t Measure(const Path& path) {
    if (!std::filesystem::exists(path))
        return 0;
    if (!std::filesystem::is_directory(path))
        return Fingerprint(ReadFile(path));
    // One name a line, so that the names a and bc differ from ab and c.
    std::string names;
    for (const Path& file : ListFiles(path))
        names += file.string() + '\n';
    return Fingerprint(names);
}

} // namespace

std::uint64_t Sources::FingerprintOf(const Path& source) {
    const std::lock_guard lock{mutex};
    auto known = fingerprints.find(source);
    if (known == fingerprints.end())
        known = fingerprints.emplace(source, Measure(Locate(source))).first;
    return known->second;
}

} // namespace Baker
