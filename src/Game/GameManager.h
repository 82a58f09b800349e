#pragma once

#include "Engine/Async/Routine.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

#include <functional>
#include <string>

namespace Game {

struct ChapterData;

/// Runs the game from the outside: the start-up, entering chapters, loading and completing episodes, going home, and
/// the advertisements.
class GameManager : public Nimbra::SceneSingletonBase<GameManager> {
public:
    static constexpr int NoId = -1;
    /// While this chapter is locked, the game starts in a level and not at home.
    static constexpr int SecondChapter = 2;

    static void Describe(Engine::Schema<GameManager>& schema);
    static std::string MusicOf(int chapterId);

    // What is in memory. After an episode has been completed, the stored one runs ahead until the next entry.
    int CurrentChapterId() const { return currentChapterId; }
    int CurrentEpisodeId() const { return currentEpisodeId; }

    /// Enters the chapter at its stored episode. Ignored during another entry or load.
    void LoadLevel(int chapterId);
    /// Loads an episode file under the ids that are current. Ignored during another entry or load.
    void LoadLevel(const std::string& episodeName);
    /// The level stays in memory, paused.
    void ReturnHome();
    void CompleteEpisode();
    void CompleteChapter();

    bool IsChapterLocked(int chapterId) const;
    bool IsChapterLocked(const ChapterData& data) const;

    // The callbacks may be empty.
    void ShowForcedAd(const std::string& reason, std::function<void()> onQuitCallback);
    void ShowRewardedAd(const std::string& reason, std::function<void()> userRewardEarnedCallback,
                        std::function<void()> onQuitCallback);

private:
    void OnStart() override { StartRoutine(StartUp()); }
    Engine::Routine StartUp();
    bool StartsAtHome() const;
    void OnGameLoaded();

    void StartLoad(Engine::Routine routine);
    Engine::Routine AbandonOnError(Engine::Routine routine);
    Engine::Routine PlayChapterAsync(int chapterId);
    Engine::Routine LoadLevelAsync(std::string episodeName);
    bool IsLastEpisodeInChapter(int chapterId, int episodeId) const;

    bool debugStart = false; ///< Sets up the level that the scene already holds, and nothing else.
    int targetFrameRate = 60;
    int currentChapterId = NoId;
    int currentEpisodeId = NoId;
    bool temp_ad_first_time = true; ///< The entry with which a run starts asks for no banner.
    Engine::RoutineHandle load;
};

} // namespace Game
