#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Async/Routine.h"
#include "Game/ChapterData.h"
#include "Game/Utils/OrderedMap.h"
#include "Nimbra/Tools/Common/Singleton/SingletonBase.h"

#include <string>
#include <vector>

namespace Engine {
class Object;
class Sprite;
class Template;
} // namespace Engine

namespace Game {

struct StageStruct;

/// Holds the episode and chapter files, and the templates and backgrounds of every episode played in this run.
class LevelResourceManager : public Nimbra::SingletonBase<LevelResourceManager> {
public:
    static constexpr const char* EpisodeLabel = "gen_stage";
    static constexpr const char* ChapterLabel = "gen_chapter";
    static constexpr const char* PreloadLabel = "preload";
    static constexpr const char* GroupTemplate = "HiddenObjectGroup";

    /// Loads all episode files, chapter files and shared templates.
    Engine::Routine PreloadCommon();
    /// Loads what the episode names and no earlier one has. A failed load is logged, and tried again the next time.
    Engine::Routine PreloadEpisode(const StageStruct& stage);

    // Asking for something that has not been loaded is an error.
    const Engine::Template& GetTemplate(const std::string& addressablePath) const;
    Engine::Object& InstantiateTemplate(const std::string& addressablePath, Engine::Object* parent) const;
    Engine::Asset<Engine::Sprite> GetSprite(const std::string& addressablePath) const;
    const Engine::Template& GetPreloadObject(const std::string& objName) const;

    const auto& AllLevelJson() const { return allLevelJson; }
    const auto& AllChapterData() const { return allChapterData; }
    const auto& EpisodeTemplates() const { return episodeTemplates; }
    const auto& EpisodeSprites() const { return episodeSprites; }

private:
    template <class T>
    using Cache = OrderedMap<std::string, Engine::Asset<T>>;

    template <class T>
    void StartLoads(const std::vector<std::string>& addresses, Cache<T>& cache);
    Engine::Routine WaitForLoads() const;

    OrderedMap<std::string, std::string> allLevelJson{"episode"};
    OrderedMap<int, ChapterData> allChapterData{"chapter id"};
    Cache<Engine::Template> preloaded{"shared template"};
    Cache<Engine::Template> episodeTemplates{"template"};
    Cache<Engine::Sprite> episodeSprites{"background"};
    int totalToLoadCnt = 0;
    int currentLoadedCnt = 0;
};

} // namespace Game
