/*
 * Owns a uniquely named folder under the system's temporary directory, and moves raw bytes in and
 * out of it by relative path.
 */
#include "Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

namespace Tests {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tuckaway-XXXXXX";
    // The call replaces the six X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TemporaryFolder::Write(const fs::path& file, std::string_view text) const {
    fs::create_directories((path / file).parent_path());
    std::ofstream{path / file, std::ios::binary} << text;
}

std::string TemporaryFolder::Read(const fs::path& file) const {
    std::ifstream stream{path / file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

} // namespace Tests
