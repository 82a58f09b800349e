/*
 * Maps addresses to files in a sorted index and shares the assets loaded from them. Lookups by
 * folder and address, by label and by prefix all read that index. Each pair of file and type has
 * one load entry, which combines a weak pointer, a strong one and a count of loads. Opening fills
 * the entry and releasing lowers its count, while copies of templates keep their template loaded
 * through the same count.
 */
#include "Engine/Assets/Catalogue.h"

#include "Engine/Scene/Template.h"

#include <fmt/core.h>

#include <filesystem>

namespace Engine {

namespace fs = std::filesystem;

namespace {
std::string PrefixOf(std::string_view folder) {
    return folder.empty() ? "" : std::string{folder} + "/";
}
} // namespace

Catalogue::Catalogue(const std::string& contentFolder) {
    if (!fs::exists(fs::path{contentFolder} / "catalogue.json"))
        throw DataError(contentFolder + " is not a content folder: it has no catalogue.json");
    Index(contentFolder);
}

void Catalogue::Index(const std::string& contentFolder) {
    for (const auto& entry : fs::recursive_directory_iterator{contentFolder}) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.'))
            continue;
        const fs::path path = entry.path().lexically_relative(contentFolder);
        // "ui/menu.json" is filed as "ui/menu", but "ui/logo.png" keeps its ending. Overwriting an
        // entry leaves it in place in the map, so pointers to it stay valid.
        files[path.extension() == ".json" ? fs::path{path}.replace_extension() : path] = {path, entry.path()};
    }
    // Read only after the walk, which has just filed this folder's catalogue.json over an earlier
    // one.
    const Json index = File("", "catalogue").ReadJson();
    for (const Json::Member& label : index.At("labels").Members())
        labels[std::string{label.key}] = label.value.Text();
}

const AssetFile* Catalogue::FindFile(std::string_view folder, std::string_view address) const {
    const auto found = files.find(PrefixOf(folder).append(address));
    return found == files.end() ? nullptr : &found->second;
}

const AssetFile& Catalogue::File(std::string_view folder, std::string_view address) const {
    if (const AssetFile* file = FindFile(folder, address))
        return *file;
    throw DataError(
        fmt::format("the address \"{0}\" is not found in {1}", address, folder.empty() ? "the content" : folder));
}

std::vector<std::string> Catalogue::Addresses(std::string_view folder) const {
    std::vector<std::string> addresses;
    for (auto& entry : Beneath(folder))
        addresses.push_back(std::move(entry.first));
    return addresses;
}

std::vector<const AssetFile*> Catalogue::Labelled(std::string_view label) const {
    const auto folder = labels.find(label);
    if (folder == labels.end())
        throw DataError(fmt::format("catalogue.json has no label \"{0}\"", label));
    std::vector<const AssetFile*> found;
    for (const auto& entry : Beneath(folder->second))
        found.push_back(entry.second);
    return found;
}

std::vector<std::pair<std::string, const AssetFile*>> Catalogue::Beneath(std::string_view folder) const {
    const std::string prefix = PrefixOf(folder);
    std::vector<std::pair<std::string, const AssetFile*>> found;
    // The slash in the prefix keeps similar names apart: "ui" becomes "ui/", which turns "ui/menu"
    // into "menu" and stops at "uikit/menu". An empty folder has an empty prefix and matches every
    // file.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        found.emplace_back(file->first.substr(prefix.size()), &file->second);
    return found;
}

Catalogue::Anything Catalogue::Open(const AssetFile& file, std::type_index type, Hold hold,
                                    Anything (*make)(const AssetFile&)) {
    // Map elements do not move, so this reference survives even when `make` opens other assets and
    // adds entries.
    Loaded& entry = loaded[{&file, type}];
    // An asset that was released but is still held elsewhere is taken up again instead of being
    // loaded a second time.
    entry.held = entry.asset.lock();
    if (!entry.held) {
        // The flag is still set only if `make` for this file and type has come back here before
        // finishing.
        if (std::exchange(entry.loading, true))
            throw DataError(file.path + " includes itself");
        try {
            entry.asset = entry.held = make(file);
        } catch (...) {
            // Without this reset, the next attempt would be reported as an inclusion of itself.
            entry.loading = false;
            throw;
        }
        entry.loading = false;
    }
    if (hold == Hold::ForTheRun)
        entry.forTheRun = true;
    else
        ++entry.loads;
    return entry.held;
}

void Catalogue::Release(const Anything& asset) {
    for (auto& [key, entry] : loaded) {
        // After two loads, the first release leaves a count of 1 and the second drops the strong
        // pointer, unless the asset is kept for the run. The weak pointer stays for later opens.
        if (entry.held == asset && entry.loads > 0 && --entry.loads == 0 && !entry.forTheRun)
            entry.held = nullptr;
    }
}

int Catalogue::LoadCount(const Anything& asset) const {
    const auto found = std::ranges::find_if(loaded, [&](const auto& entry) { return entry.second.held == asset; });
    return found == loaded.end() ? 0 : found->second.loads;
}

Object& Catalogue::Instantiate(std::string_view address, Object* parent) {
    const auto source = Fetch<Template>(address, Hold::UntilReleased);
    Object& instance = source->Instantiate(parent);
    instances.emplace_back(instance.GetEntityId(), source);
    return instance;
}

bool Catalogue::ReleaseInstance(Object& instance) {
    const auto found =
        std::ranges::find_if(instances, [&](const auto& made) { return made.first == instance.GetEntityId(); });
    if (found == instances.end())
        return false;
    Release(found->second);
    // Forgotten before the object dies, so a nested call for the same object finds nothing and
    // returns false.
    instances.erase(found);
    instance.DestroyImmediately();
    return true;
}

} // namespace Engine
