#include "App/ContentCheck.h"

#include "Engine/Application.h"
#include "Game/ContentCheck.h"

#include <cstdlib>

namespace App {

namespace fs = std::filesystem;

namespace {

/// An empty folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data()))
            throw std::system_error(errno, std::generic_category(), path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path Path() const { return path; }

private:
    std::string path = fs::temp_directory_path() / "tuckaway-check-XXXXXX";
};

} // namespace

std::vector<std::string> FindContentFaults(const fs::path& contentFolder) {
    const ScratchFolder data;
    const Engine::Application application{{.dataFolder = data.Path(), .contentFolder = contentFolder}};
    return Game::ContentCheck::Run();
}

} // namespace App
