/*
 * Loads level data and assets from the catalogue into maps that the getters read. PreloadCommon
 * waits for its three labels one after another, while PreloadEpisode starts its loads side by side
 * and waits until two counters meet. The getters start no load themselves, so the matching preload
 * has to finish first.
 */
#include "Game/LevelResourceManager.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Schema.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Template.h"
#include "Game/StageStruct.h"
#include "Game/Utils/Blame.h"

#include <algorithm>

namespace Game {

using namespace Engine;

namespace {
/// An empty address is left out: the assembly reports it.
void AddOnce(std::vector<std::string>& addresses, const std::string& address) {
    if (!address.empty() && std::ranges::find(addresses, address) == addresses.end())
        addresses.push_back(address);
}
} // namespace

Routine LevelResourceManager::PreloadCommon() {
    Catalogue& catalogue = Catalogue::Current();

    const auto episodes = catalogue.LoadLabel<TextAsset>(EpisodeLabel);
    co_await episodes;
    for (const auto& file : episodes.Result()) {
        Blame(file->path, [&] { allLevelJson.Add(file->name, file->text); });
        Log::Info("level data loaded, name:{0}", file->name);
        // The map holds the text as its own string, so the file is no longer needed.
        catalogue.Release(file);
    }

    const auto chapters = catalogue.LoadLabel<TextAsset>(ChapterLabel);
    co_await chapters;
    for (const auto& file : chapters.Result()) {
        const auto chapter = FromJson<ChapterData>(file->text, file->path);
        Blame(file->path, [&] { allChapterData.Add(chapter.id, chapter); });
        Log::Info("chapter data loaded, name:{0}", file->name);
        catalogue.Release(file);
    }

    const auto shared = catalogue.LoadLabel<Template>(PreloadLabel);
    co_await shared;
    for (const auto& effect : shared.Result())
        preloaded.Add(effect->Name(), effect);
}

Routine LevelResourceManager::PreloadEpisode(const StageStruct& stage) {
    std::vector<std::string> templates{GroupTemplate};
    for (const SceneObjStruct& scenery : stage.sceneObject)
        AddOnce(templates, scenery.addressablePath);
    for (const InteractableObjStruct& interactable : stage.interactableObject)
        AddOnce(templates, interactable.addressablePath);
    std::vector<std::string> backgrounds;
    // Corners that share a background lead to one load.
    for (const std::string& name : {stage.bgBtmLeft, stage.bgBtmRight, stage.bgTopLeft, stage.bgTopRight})
        AddOnce(backgrounds, StageStruct::BackgroundAddress(name));

    // The counters belong to the manager, not to the call, so one episode's loads must finish
    // before the next call resets them.
    totalToLoadCnt = 0;
    currentLoadedCnt = 0;
    StartLoads(templates, episodeTemplates);
    StartLoads(backgrounds, episodeSprites);
    // This is a plain function, not a coroutine: the loads are already under way when it returns,
    // and the routine it hands back no longer needs the stage.
    return WaitForLoads();
}

template <class T>
void LevelResourceManager::StartLoads(const std::vector<std::string>& addresses, Cache<T>& cache) {
    for (const std::string& address : addresses) {
        if (cache.Find(address))
            continue;
        ++totalToLoadCnt;
        Catalogue::Current().Load<T>(address).Then([this, address, &cache](const Task<Asset<T>>& load) {
            // Counted before the result is read, so a failed load still lets WaitForLoads end. Its
            // address stays out of the cache, which is why the next call tries it again.
            ++currentLoadedCnt;
            Blame(address, [&] { cache.Add(address, load.Result()); });
        });
    }
}

Routine LevelResourceManager::WaitForLoads() const {
    // When everything was cached, 0 < 0 is false and the routine ends without waiting a frame.
    while (currentLoadedCnt < totalToLoadCnt)
        co_await NextFrame{};
}

const Template& LevelResourceManager::GetTemplate(const std::string& addressablePath) const {
    return *episodeTemplates.At(addressablePath);
}

Object& LevelResourceManager::InstantiateTemplate(const std::string& addressablePath, Object* parent) const {
    return GetTemplate(addressablePath).Instantiate(parent);
}

Asset<Sprite> LevelResourceManager::GetSprite(const std::string& addressablePath) const {
    return episodeSprites.At(addressablePath);
}

const Template& LevelResourceManager::GetPreloadObject(const std::string& objName) const {
    return *preloaded.At(objName);
}

} // namespace Game
