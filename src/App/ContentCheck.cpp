#include "App/ContentCheck.h"

#include "Engine/Application.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/MipmapFile.h"
#include "Engine/Graphics/PictureFault.h"
#include "Game/ContentCheck.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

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

/// Why a baked picture cannot be read, or nothing.
std::string PictureFault(const Engine::AssetFile& picture) {
    try {
        Engine::MipmapFile::Decode(picture.Read());
    } catch (const std::exception&) {
        return Engine::DescribePictureFault(picture, std::current_exception());
    }
    return {};
}

/// Reads every baked picture as the game would before showing it, which the game's own check never does.
std::vector<std::string> FindPictureFaults() {
    const Engine::Catalogue& catalogue = Engine::Catalogue::Current();
    std::vector<const Engine::AssetFile*> pictures;
    for (const std::string& address : catalogue.Addresses("")) {
        if (address.ends_with(".mips"))
            pictures.push_back(&catalogue.File("", address));
    }
    std::vector<std::string> faults(pictures.size());
    std::atomic<std::size_t> next = 0;
    const auto read = [&] {
        for (std::size_t index = next++; index < pictures.size(); index = next++)
            faults[index] = PictureFault(*pictures[index]);
    };
    {
        // Each reader holds a whole picture with its levels, so a few of them are enough to keep the disk busy.
        constexpr unsigned MostReaders = 8;
        std::vector<std::jthread> readers(std::clamp(std::thread::hardware_concurrency(), 1U, MostReaders));
        for (std::jthread& reader : readers)
            reader = std::jthread{read};
    }
    std::erase(faults, std::string{});
    return faults;
}

} // namespace

std::vector<std::string> FindContentFaults(const fs::path& contentFolder) {
    const ScratchFolder data;
    const Engine::Application application{{.dataFolder = data.Path(), .contentFolder = contentFolder}};
    std::vector<std::string> faults = Game::ContentCheck::Run();
    std::ranges::move(FindPictureFaults(), std::back_inserter(faults));
    return faults;
}

} // namespace App
