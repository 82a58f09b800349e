#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Handle.h"
#include "Game/ChapterData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct AssetFile;
} // namespace Engine

namespace Nimbra {
class AtlasManager;
} // namespace Nimbra

namespace Game {

class GameStructure;

/// Loads all content with the game's own code, and looks for what would stop a player later on.
class ContentCheck {
public:
    /// One line for each fault, starting with its file. It needs an application with an empty scene, whose frames it
    /// runs and whose log it takes over.
    static std::vector<std::string> Run();

private:
    struct ChapterFile {
        std::string path;
        ChapterData data;
    };

    ContentCheck();

    template <class T, class Test>
    void CheckEach(const Test& test);
    void CheckSceneData();
    void CheckWhatTheCodeNames();

    void ReadChapters();
    void CheckChapterIds();
    void CheckChapter(const ChapterFile& chapter);
    void CheckPrerequisite(const ChapterFile& chapter);
    const ChapterData* FindChapter(int id) const;

    void CheckEpisodes();
    void CheckEpisode(const Engine::AssetFile& file, GameStructure& structure);

    void ExpectClip(const std::string& place, const std::string& address);
    void ExpectSprite(const std::string& place, const std::string& atlas, const std::string& sprite);
    void ExpectTemplate(const char* label, const std::string& name);
    /// Notes an error of `work` as a fault of `place`.
    void Try(const std::string& place, const std::function<void()>& work);
    void Report(const std::string& place, const std::string& problem);
    void Await(Engine::Routine routine) const;

    Engine::Handle<Nimbra::AtlasManager> atlases;
    std::shared_ptr<std::vector<std::string>> loggedErrors = std::make_shared<std::vector<std::string>>();
    std::vector<ChapterFile> chapters;
    std::vector<std::string> faults;
};

} // namespace Game
