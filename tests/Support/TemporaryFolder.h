#pragma once

#include <filesystem>
#include <string_view>

namespace Tests {

/// An empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Makes the folders on the way too.
    void Write(const std::filesystem::path& file, std::string_view text) const;
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path path;
};

} // namespace Tests
