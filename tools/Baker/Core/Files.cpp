/*
 * Reads, writes and lists files for the baker, and hashes bytes so that changes can be noticed.
 */
#include "Baker/Core/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace Baker {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    if (!fs::is_regular_file(file))
        throw std::runtime_error("there is no file " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    // Reading fewer bytes than the size promised counts as a failure, so a file cut short
    // meanwhile throws.
    if (!std::ifstream{file, std::ios::binary}.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Each thread writes a partial file of its own, so that two writers of one file never mix their bytes.
    const std::size_t writer = std::hash<std::thread::id>{}(std::this_thread::get_id());
    // The leading dot makes ListFiles pass over partial files. Lying in the target's own folder
    // keeps the rename within one file system.
    const Path partial = file.parent_path() / fmt::format(".{}.{:x}.partial", file.filename().string(), writer);
    std::ofstream stream{partial, std::ios::binary};
    stream.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, since buffered bytes may fail to be written only now.
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(partial, file);
}

std::vector<Path> ListFiles(const Path& folder) {
    std::vector<Path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are walked in no fixed order, so sorting makes the list repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::uint64_t Fingerprint(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

} // namespace Baker
