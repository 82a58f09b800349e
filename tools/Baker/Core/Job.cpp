/*
 * Gives a running job its sources and outputs while keeping its record. Reads, checks and pictures
 * all pass through DependOn, which stores the source's fingerprint before it returns the path, and
 * Write stores each output's name. One mutex guards the record while it is filled, so work run
 * through ForEach can use the same job.
 */
#include "Baker/Core/Job.h"

#include "Baker/Core/Blame.h"
#include "Baker/Core/PicturePackage.h"
#include "Baker/Core/Sources.h"
#include "Baker/Core/Workers.h"

#include <nlohmann/json.hpp>

namespace Baker {

Job::Job(Sources& sources, PicturePackage& pictures, Workers& workers, Path outputFolder)
    : sources(sources), pictures(pictures), workers(workers), outputFolder(std::move(outputFolder)) {}

std::string Job::Read(const Path& source) {
    return ReadFile(DependOn(source));
}

nlohmann::json Job::ReadJson(const Path& source) {
    const std::string text = Read(source);
    return Blame(source, [&] { return nlohmann::json::parse(text, nullptr, true, true); });
}

bool Job::Exists(const Path& source) {
    return std::filesystem::exists(DependOn(source));
}

std::vector<Path> Job::List(const Path& folder) {
    // Exists records the folder even when it is missing, with fingerprint 0. Otherwise the
    // fingerprint covers the file names, so a file added later changes this input. Contents count
    // only once Read takes a file.
    if (!Exists(folder))
        return {};
    std::vector<Path> files = ListFiles(sources.Locate(folder));
    for (Path& file : files)
        file = folder / file;
    return files;
}

std::string Job::Picture(const std::string& name) {
    DependOn(PicturePackage::File());
    return pictures.Document(name);
}

Path Job::DependOn(const Path& source) {
    const std::uint64_t fingerprint = sources.FingerprintOf(source);
    const std::lock_guard lock{mutex};
    record.inputs[source] = fingerprint;
    return sources.Locate(source);
}

void Job::Write(const Path& output, std::string_view bytes) {
    // Claimed before it is written, so that a job which fails on the way still names the file that it touched.
    {
        const std::lock_guard lock{mutex};
        record.outputs.insert(output);
    }
    WriteFile(outputFolder / output, bytes);
}

void Job::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    workers.ForEach(count, work);
}

} // namespace Baker
