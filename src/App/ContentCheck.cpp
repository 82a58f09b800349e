#include "App/ContentCheck.h"

#include "Engine/Application.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Guard.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/Scene/Template.h"

#include <cstdlib>

namespace App {

using namespace Engine;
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

/// Loads each asset of a kind and hands it to `check`. Whatever either throws is logged.
template <class T, class Check>
void CheckEach(const Check& check) {
    Catalogue& catalogue = Catalogue::Current();
    for (const std::string& address : catalogue.Addresses(T::Folder))
        Guard([&] { check(*catalogue.Get<T>(address)); });
}

template <class T>
void LoadEach() {
    CheckEach<T>([](const T&) {});
}

/// Every error or exception that this logs is a fault.
void CheckContent() {
    LoadEach<SpriteAtlas>();
    LoadEach<Material>();
    CheckEach<Template>([](const Template& source) { source.Build(); });
    CheckEach<SceneFile>([](const SceneFile& scene) { scene.Build(); });
}

} // namespace

std::vector<std::string> FindContentFaults(const fs::path& contentFolder) {
    std::vector<std::string> faults;
    const auto record = [&](Log::Level level, std::string_view message) {
        // A broken template fails again in everything that is built from it.
        if (level >= Log::Level::Error && std::ranges::find(faults, message) == faults.end())
            faults.emplace_back(message);
    };
    const ScratchFolder data;
    {
        const Application application{{.dataFolder = data.Path(), .contentFolder = contentFolder, .logSink = record}};
        CheckContent();
    }
    return faults;
}

} // namespace App
