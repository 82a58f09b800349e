/*
 * Leads the player from the start-up into a level or to the home window, and between the two.
 * Level loads pass through `StartLoad`, which lets one run at a time, and are wrapped in
 * `AbandonOnError`, which cleans up after a failure. The current ids tell what is in memory, while
 * `PlayerDataManager` keeps the episode to play next. Completing an episode moves only the stored
 * number, and the difference makes the next entry load a new level.
 */
#include "Game/GameManager.h"

#include "Engine/Application.h"
#include "Engine/Cameras/Camera.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Json.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/BiEventHelper.h"
#include "Game/ChapterData.h"
#include "Game/GameCamera.h"
#include "Game/GameStructure.h"
#include "Game/LevelController.h"
#include "Game/LevelResourceManager.h"
#include "Game/PlayerDataManager.h"
#include "Game/PowerUp/PowerUpManager.h"
#include "Game/StageStruct.h"
#include "Game/Tutorial/TutorialHelper.h"
#include "Game/Utils/Blame.h"
#include "Nimbra/Audio/SoundManager.h"
#include "Nimbra/Tools/Common/Miscellaneous/VibrationHelper.h"
#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"
#include "Nimbra/Tools/Integrations/Ads/InterstitialAdManager.h"
#include "Nimbra/Tools/Integrations/Ads/RewardedAdManager.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"
#include "Nimbra/UI/UIManager/HUDWidgetType.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Nimbra/UI/UIManager/WindowType.h"

#include <fmt/core.h>

#include <exception>
#include <utility>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<GameManager> GameManagerType;

const ChapterData& Chapter(int chapterId) {
    return LevelResourceManager::Instance().AllChapterData().At(chapterId);
}

const std::string& EpisodeName(const ChapterData& chapter, int episodeId) {
    // Episode ids count from 1 and the list from 0: of 5 episodes, id 5 is at index 4, while 0 and
    // 6 throw.
    if (episodeId < 1 || episodeId > std::ssize(chapter.episodes))
        throw DataError{fmt::format("chapter {0} has no episode {1}", chapter.id, episodeId)};
    return chapter.episodes[episodeId - 1];
}

void OpenLoadingPopup() {
    // One that is still fading out would refuse to open.
    if (UIManager::IsWindowOpen(WindowType::LoadingPopup))
        UIManager::GetWindow(WindowType::LoadingPopup)->OnCloseClicked();
    UIManager::OpenWindow(WindowType::LoadingPopup);
}

void CloseLoadingPopup() {
    // The test lets the error path call this even when no popup was opened.
    if (UIManager::IsWindowOpen(WindowType::LoadingPopup))
        UIManager::GetWindow(WindowType::LoadingPopup)->OnClosing();
}

void ShowLevelHud(bool shown) {
    UIManager::SetHUDWidgetActive(HUDWidgetType::HiddenObjectLevelHUDContainer, shown);
}
} // namespace

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("debugStart", &GameManager::debugStart).Field("targetFrameRate", &GameManager::targetFrameRate);
}

std::string GameManager::MusicOf(int chapterId) {
    return fmt::format("Chapter_{0}", chapterId);
}

Routine GameManager::StartUp() {
    Log::Info("{0}", Device::Current().DotsPerInch());
    // Left alone, the banner would show as soon as it arrives, on the entry that is to have none.
    BannerAdManager::Instance()->HideAd();
    OpenLoadingPopup();
    co_await EndOfFrame{};

    // The player data, and the chapter data further down, must be ready before `StartsAtHome` is
    // asked, since the lock of the second chapter depends on both.
    PlayerDataManager::Instance().Initialize();
    VibrationHelper::Instance().Init();
    Application::Current().SetTargetFrameRate(targetFrameRate);
    co_await LevelResourceManager::Instance().PreloadCommon();
    co_await AtlasManager::Instance()->Init();
    co_await PowerUpManager::Instance().Preload();

    SoundManager::Instance()->Init();
    // Whatever opens from the home window must be whole when it does. An episode waits for the same as it loads.
    while (StartsAtHome() && Display::Current().HasPendingPictures())
        co_await NextFrame{};
    CloseLoadingPopup();
    OnGameLoaded();
}

bool GameManager::StartsAtHome() const {
    return !debugStart && !IsChapterLocked(SecondChapter);
}

void GameManager::OnGameLoaded() {
    if (debugStart) {
        LevelController::Instance()->Clear();
        LevelController::Instance()->Setup();
    } else if (!StartsAtHome()) {
        LoadLevel(PlayerDataManager::Instance().GetPlayerLastPlayedChapter());
    } else {
        // A run that starts at home has no entry to spare from the banner, so the first chapter
        // entered from there already shows it.
        temp_ad_first_time = false;
        ReturnHome();
    }
}

void GameManager::LoadLevel(int chapterId) {
    StartLoad(PlayChapterAsync(chapterId));
}

void GameManager::LoadLevel(const std::string& episodeName) {
    StartLoad(LoadLevelAsync(episodeName));
}

void GameManager::StartLoad(Routine routine) {
    if (!load.IsRunning())
        load = StartRoutine(AbandonOnError(std::move(routine)));
}

/// Broken data sends the player home with no level in memory, so that the other chapters stay within reach.
Routine GameManager::AbandonOnError(Routine routine) {
    try {
        co_await routine;
        co_return;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    LevelController::Instance()->Clear();
    GameStructure::Instance()->ClearContent();
    // Without ids, the next entry into the same chapter counts as a change and loads it again,
    // instead of resuming the level that was just cleared.
    currentChapterId = NoId;
    currentEpisodeId = NoId;
    // A load closes the popup only at its end, so after an error it may still be open.
    CloseLoadingPopup();
    ReturnHome();
}

Routine GameManager::PlayChapterAsync(int chapterId) {
    const ChapterData& chapter = Chapter(chapterId);
    const int episodeId = PlayerDataManager::Instance().GetPlayerChapterCurrentEpisodeId(chapterId);
    // A stored episode that the chapter does not have throws here, before music, ids or windows
    // have changed.
    const std::string& episodeName = EpisodeName(chapter, episodeId);
    // Compared before the ids are overwritten below. With episode 3 in memory and 3 stored, the
    // paused level just goes on; once 3 is completed, 4 is stored and gets loaded.
    const bool isChange = chapterId != currentChapterId || episodeId != currentEpisodeId;

    SoundManager::Instance()->PlaySoundMusic(MusicOf(chapterId), false);
    currentChapterId = chapterId;
    currentEpisodeId = episodeId;
    PlayerDataManager::Instance().SetPlayerLastPlayedChapter(chapterId);
    ShowLevelHud(true);
    UIManager::CloseWindow(WindowType::HomeWindow);
    LevelController& level = *LevelController::Instance();
    // Undoes the pause of `ReturnHome`.
    level.Resume();

    if (isChange) {
        GameCamera::Instance()->MainCamera().SetBackgroundColor(chapter.cameraColor);
        co_await LoadLevelAsync(episodeName);
    } else {
        GameCamera::Instance()->ResetCamera();
    }
    // Gives the old value and clears it in one step: the first entry finds true and skips the
    // banner, and later ones show it.
    if (!std::exchange(temp_ad_first_time, false))
        BannerAdManager::Instance()->ShowAd();

    // A finished chapter that has since been given more episodes has no find left that could move it on.
    if (level.TotalObjectCount() > 0 && level.IsLevelCompleted() && !IsLastEpisodeInChapter(chapterId, episodeId))
        CompleteEpisode();
}

// The name is taken by value because the routine still uses it after it has been suspended, when
// the caller's string may be gone.
Routine GameManager::LoadLevelAsync(std::string episodeName) {
    OpenLoadingPopup();
    LevelController::Instance()->Clear();
    LevelResourceManager& resources = LevelResourceManager::Instance();
    const std::string file = fmt::format("episodes/{0}.json", episodeName);
    const StageStruct stage = StageStruct::Parse(resources.AllLevelJson().At(episodeName), file);
    co_await resources.PreloadEpisode(stage);
    co_await NextFrame{};

    Blame(file, [&] { GameStructure::Instance()->LoadJson(stage); });
    co_await NextFrame{};
    // The controller is set up only after the new content is in place, having been cleared before
    // the old content was replaced.
    LevelController::Instance()->Setup();
    co_await NextFrame{};
    GameCamera::Instance()->ResetCamera();
    // Lets at least one frame pass before the first look at the pending pictures, and keeps the
    // loading popup up until none are left.
    do {
        co_await NextFrame{};
    } while (Display::Current().HasPendingPictures());

    // Relies on the current ids, which `PlayChapterAsync` sets before it loads. A load by name
    // alone runs under whatever ids were there before.
    TutorialHelper::Instance()->TryStartTutorial(currentChapterId, currentEpisodeId);
    CloseLoadingPopup();
    // The last episode and the reading of this one are gone by now.
    Device::Current().GiveBackSpareMemory();
    Log::Info("loaded episode =>{0}", episodeName);
}

void GameManager::ReturnHome() {
    LevelController::Instance()->Pause();
    ShowLevelHud(false);
    UIManager::OpenWindow(WindowType::HomeWindow);
    BannerAdManager::Instance()->HideAd();
}

void GameManager::CompleteEpisode() {
    if (IsLastEpisodeInChapter(currentChapterId, currentEpisodeId)) {
        CompleteChapter();
        return;
    }
    BiEventHelper::LogEpisodeClear();
    // `currentEpisodeId` stays as it is. After episode 3 of 5, 4 is stored and the next entry sees
    // the change. After episode 5 nothing is stored, so a finished chapter stays on its last
    // episode.
    PlayerDataManager::Instance().SetPlayerChapterCurrentEpisodeId(currentChapterId, currentEpisodeId + 1);
    UIManager::OpenWindow(WindowType::EpisodeClearPopup);
}

void GameManager::CompleteChapter() {
    UIManager::OpenWindow(WindowType::ChapterClearPopup);
}

/// A level that belongs to no chapter has nothing after it.
bool GameManager::IsLastEpisodeInChapter(int chapterId, int episodeId) const {
    const ChapterData* chapter = LevelResourceManager::Instance().AllChapterData().Find(chapterId);
    return !chapter || episodeId >= std::ssize(chapter->episodes);
}

bool GameManager::IsChapterLocked(int chapterId) const {
    return IsChapterLocked(Chapter(chapterId));
}

// The stored episode is the one being played, not the last one completed. With a `prereqEpisode`
// of 3, a stored 3 means two are done and the chapter stays locked; a stored 4 opens it.
bool GameManager::IsChapterLocked(const ChapterData& data) const {
    return data.prereqChapter >= 1 &&
           PlayerDataManager::Instance().GetPlayerChapterCurrentEpisodeId(data.prereqChapter) <= data.prereqEpisode;
}

void GameManager::ShowForcedAd(const std::string& reason, std::function<void()> onQuitCallback) {
    BiEventHelper::LogAdWatch(reason);
    InterstitialAdManager::Instance()->ShowAd(std::move(onQuitCallback), "");
}

void GameManager::ShowRewardedAd(const std::string& reason, std::function<void()> userRewardEarnedCallback,
                                 std::function<void()> onQuitCallback) {
    // A rewarded ad is logged twice: the reason "extra" gives "extra_attempted" on the request and
    // "extra_completed" once the reward is earned. The callback keeps its own copy of the reason,
    // so it does not depend on the caller's string.
    BiEventHelper::LogAdWatch(reason + "_attempted");
    const auto onEarned = [reason, grant = std::move(userRewardEarnedCallback)](const Services::Reward&) {
        BiEventHelper::LogAdWatch(reason + "_completed");
        if (grant)
            grant();
    };
    RewardedAdManager::Instance()->ShowAd(onEarned, std::move(onQuitCallback), "");
}

} // namespace Game
