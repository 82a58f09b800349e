/*
 * Picks the tutorial for an episode, instantiates it and blocks any other until its callback
 * reports the end. Only one chapter has tutorials, and one that is stored as seen is not started
 * again.
 */
#include "Game/Tutorial/TutorialHelper.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Game/PlayerDataManager.h"
#include "Game/Tutorial/TutorialBase.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<TutorialHelper> TutorialHelperType;

constexpr int TutorialChapter = 1;
constexpr int NewPlayerEpisode = 1;
constexpr int InteractableEpisode = 3;
} // namespace

void TutorialHelper::Describe(Schema<TutorialHelper>& schema) {
    schema.Field("newPlayerTutorial", &TutorialHelper::newPlayerTutorial)
        .Field("interactableTutorial", &TutorialHelper::interactableTutorial);
}

void TutorialHelper::TryStartTutorial(int chapterId, int episodeId) {
    if (isTutorialRunning || chapterId != TutorialChapter ||
        PlayerDataManager::Instance().IsTutorialSeen(chapterId, episodeId))
        return;
    const Template* due = nullptr;
    if (episodeId == NewPlayerEpisode)
        due = newPlayerTutorial.get();
    else if (episodeId == InteractableEpisode)
        due = interactableTutorial.get();
    // Ends here for an episode without a tutorial, such as episode 2, and also when the template
    // was not assigned.
    if (!due)
        return;
    // The ids passed on are the ones under which the tutorial is later stored as seen, so they
    // must be those checked above.
    due->Instantiate(&Owner()).Require<TutorialBase>().Setup(chapterId, episodeId, [this] { OnComplete(); });
    isTutorialRunning = true;
}

} // namespace Game
