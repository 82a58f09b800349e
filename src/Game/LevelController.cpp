/*
 * Runs a level from setup to its last find. Setup gathers the tagged groups and interactables,
 * fills two maps that share the kind as key, and starts the spawn strategy. From then on the
 * groups' find signals drive OnObjectFound, which updates the counts, tells the rest of the game,
 * and either ends the level or lets the strategy react. OnUpdate separately runs two countdowns,
 * for the progress popup and the hint flash. Clear has to come between two Setups, because Setup
 * adds to the totals without zeroing them.
 */
#include "Game/LevelController.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Core/Broadcast.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Scene.h"
#include "Game/EventBus/ItemFoundEvent.h"
#include "Game/GameCamera.h"
#include "Game/GameConfig.h"
#include "Game/GameManager.h"
#include "Game/GameStructure.h"
#include "Game/HiddenObject.h"
#include "Game/HiddenObjectGroup.h"
#include "Game/Interactable/InteractableBase.h"
#include "Game/LevelHiddenObjectProgress.h"
#include "Game/PlayerDataManager.h"
#include "Game/PowerUp/PowerUpManager.h"
#include "Game/SpawnStrategy/SpawnStrategyMaxItem.h"
#include "Game/Tutorial/TutorialHelper.h"
#include "Game/UI/HiddenObjectPowerUpWidget.h"
#include "Game/UI/HiddenObjectProgressWidget.h"
#include "Game/UI/Popup/ProgressNotifyPopup.h"
#include "Nimbra/Tools/Common/Miscellaneous/VibrationHelper.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Nimbra/UI/UIManager/WindowType.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <functional>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<LevelController> LevelControllerType;

constexpr std::array BlockingPopups{WindowType::ProgressNotifyPopup, WindowType::SettingPopup,
                                    WindowType::EpisodeClearPopup, WindowType::ChapterClearPopup,
                                    WindowType::RatingPopup};

// The find at which the player is asked for a rating.
constexpr int RatingChapter = 1;
constexpr int RatingEpisode = 2;
constexpr int RatingFind = 30;

Vec3 ViewCenter() {
    return GameCamera::Instance()->MainCamera().Owner().Position();
}

// Drops z, so depth does not count: an object at (3, 4, 9) is 5 away from (0, 0).
float FlatDistance(const Component& component, Vec2 position) {
    return glm::distance(Vec2{component.Owner().Position()}, position);
}
} // namespace

void LevelController::Setup() {
    GetAllHiddenObjectGroups();
    GetAllInteractableObjects();
    SetupHUD();
    spawnStrategy = std::make_unique<SpawnStrategyMaxItem>();
    spawnStrategy->InitialSpawn();
    // Covers whatever the initial spawn has switched on, since the OnActivate handlers are
    // connected only afterwards. It reads hiddenObjectByGroup, so the groups must have been
    // gathered by now.
    UpdatePowerUpUsable();
    for (HiddenObject* object : AllObjects())
        levelSubscriptions.push_back(object->OnActivate.Connect([this] { UpdatePowerUpUsable(); }));
    nextProgressNotifyPopupCd = GameConfig::ProgressNotifyPopupFrequency;
    flashRandomItemCooldown = GameConfig::HiddenItemFlashingWaitTime;
    // Set last, so that IsStandingStill holds OnUpdate back until everything above is in place.
    initialized = true;
}

void LevelController::Clear() {
    ClearHUD();
    // Moving the pointer out empties the member first, so nothing that runs during Dispose can
    // reach the strategy through it. The strategy itself is destroyed at the end of this
    // statement.
    if (const auto strategy = std::move(spawnStrategy))
        strategy->Dispose();
    levelSubscriptions.clear();
    hiddenObjectByGroup.Clear();
    levelProgresses.Clear();
    PowerUpManager::Instance().RemoveCurrentPowerUp();
    // GetAllHiddenObjectGroups adds to both counts, so a value left here would be carried into the
    // next level. The paused flag, by contrast, keeps its value through Clear and Setup.
    totalObjectCount = 0;
    foundObjectCount = 0;
    initialized = false;
}

void LevelController::GetAllHiddenObjectGroups() {
    hiddenObjectByGroup.Clear();
    for (const Object* object : Scene::Current().FindTagged("HiddenObjectGroup")) {
        auto& group = object->Require<HiddenObjectGroup>();
        group.Setup();
        const auto progress = std::make_shared<LevelHiddenObjectProgress>();
        progress->name = group.Kind();
        // Starts from what the group already counts as found, so a level that is resumed does not
        // begin at zero.
        progress->found = group.GetFound();
        progress->total = group.GetTotalObj();
        hiddenObjectByGroup.Add(progress->name, group);
        levelProgresses.Add(progress->name, progress);
        totalObjectCount += progress->total;
        foundObjectCount += progress->found;
        levelSubscriptions.push_back(
            group.OnObjectFound.Connect(std::bind_front(&LevelController::OnObjectFound, this)));
        Log::Info("hidden object group added, name: {0}, progress: {1}", progress->name, progress->ToString());
    }
}

void LevelController::GetAllInteractableObjects() const {
    for (const Object* object : Scene::Current().FindTagged("InteractableObjects")) {
        auto& interactable = object->Require<InteractableBase>();
        interactable.Setup();
        // Interactions that were completed before this setup are toggled off at once.
        if (interactable.IsInteractionCompleted())
            interactable.ToggleInteractable(false, true);
    }
}

void LevelController::SetupHUD() const {
    HiddenObjectProgressWidget::OnHud().Setup();
    HiddenObjectPowerUpWidget::OnHud().Setup();
}

void LevelController::ClearHUD() const {
    HiddenObjectPowerUpWidget::OnHud().Dispose();
}

void LevelController::OnUpdate() {
    // Returning here freezes both countdowns without resetting them; they go on from the same
    // value once the level moves again.
    if (IsStandingStill())
        return;
    OnLevelUpdate.Emit();

    nextProgressNotifyPopupCd -= Time::Delta();
    if (nextProgressNotifyPopupCd <= 0) {
        // Added rather than assigned, so the overshoot is kept: with a frequency of 60, a
        // countdown at -0.02 restarts at 59.98 and the rhythm does not drift.
        nextProgressNotifyPopupCd += GameConfig::ProgressNotifyPopupFrequency;
        DisplayProgressUpdatePopup();
    }
    flashRandomItemCooldown -= Time::Delta();
    if (flashRandomItemCooldown <= 0) {
        // Assigned, not added: the wait is counted from the last flash or, through OnObjectFound,
        // from the last find, so a player who keeps finding things gets no hint.
        flashRandomItemCooldown = GameConfig::HiddenItemFlashingWaitTime;
        FlashRandomItem();
    }
}

bool LevelController::IsStandingStill() const {
    return !initialized || paused || std::ranges::any_of(BlockingPopups, UIManager::IsWindowOpen) ||
           TutorialHelper::Instance()->IsTutorialRunning();
}

void LevelController::DisplayProgressUpdatePopup() const {
    if (IsLevelCompleted())
        return;
    ProgressNotifyPopupParam param;
    // With 30 objects and 12 found, the text says 18. The check above keeps it from announcing 0.
    param.text = fmt::format("Only {0} items to go !", totalObjectCount - foundObjectCount);
    UIManager::OpenWindow(WindowType::ProgressNotifyPopup, param);
}

void LevelController::FlashRandomItem() const {
    // The list holds one object at most; when it is empty, nothing flashes.
    for (const auto& nearest : FindClosestObjects(1))
        nearest->Flash();
}

void LevelController::FindObject(HiddenObject& object) const {
    // The object's id has to be the kind under which its group was added to the map.
    hiddenObjectByGroup.At(object.Id())->FindObject(object);
}

void LevelController::OnObjectFound(const std::string& objectName, Vec3 worldPos) {
    if (!levelProgresses.Find(objectName))
        return;
    // A copy of the shared pointer, so the entry outlives the signals below even if a listener
    // causes levelProgresses to be emptied.
    const Progress progress = levelProgresses.At(objectName);
    // This notifies the listeners of the kind before foundObjectCount goes up, so during that
    // signal the level's count is still one behind.
    progress->AddFound(1);
    ++foundObjectCount;
    flashRandomItemCooldown = GameConfig::HiddenItemFlashingWaitTime;
    VibrationHelper::Instance().Vibrate();
    UpdatePowerUpUsable();
    Broadcast<ItemFoundEvent>::Publish({objectName, worldPos});
    Log::Info("progress update, name: {0}, progress: {1}", objectName, progress->ToString());

    // A kind is recorded with the player's data only when its last object is found, not at each
    // find.
    if (progress->IsCompleted())
        PlayerDataManager::Instance().SetItemFound(objectName);
    // At 4 of 5 the strategy is told of the find. At 5 of 5 it is told only if no loose object is
    // left running, and after the find that completes the level it is not told at all.
    if (IsLevelCompleted())
        EndLevel();
    else if (!progress->IsCompleted() || HasRunOutOfRevealedObjects())
        spawnStrategy->OnHiddenObjectFound(objectName);
    AskForRatingIfDue();
}

/// The last find of a kind reveals nothing, so a level with many small kinds would come to show none of what is left.
bool LevelController::HasRunOutOfRevealedObjects() const {
    auto loose = AllObjects();
    std::erase_if(loose, [](HiddenObject* object) { return !object->IsLoose(); });
    // The test for an empty list is needed because none_of is true for an empty range, which would
    // report a shortage where there are no loose objects at all.
    return !loose.empty() && std::ranges::none_of(loose, &Component::IsRunning);
}

bool LevelController::IsLevelCompleted() const {
    // Goes kind by kind, not by the totals; a level without any kinds counts as completed.
    return std::ranges::all_of(levelProgresses, [](const auto& entry) { return entry.second->IsCompleted(); });
}

void LevelController::EndLevel() const {
    GameManager::Instance()->CompleteEpisode();
}

void LevelController::AskForRatingIfDue() const {
    const GameManager& game = *GameManager::Instance();
    // Compared for equality, so only the find that brings the count to exactly 30 asks. Finds of
    // earlier visits count, so a visit that starts at 30 or more does not ask again.
    if (game.CurrentChapterId() == RatingChapter && game.CurrentEpisodeId() == RatingEpisode &&
        foundObjectCount == RatingFind)
        UIManager::OpenWindow(WindowType::RatingPopup);
}

std::vector<HiddenObject*> LevelController::AllObjects() const {
    // Built anew at each call, so callers may sort it or erase from it without touching the
    // groups.
    std::vector<HiddenObject*> objects;
    for (const auto& [kind, group] : hiddenObjectByGroup) {
        for (const auto& object : group->ObjectList())
            objects.push_back(&*object);
    }
    return objects;
}

std::vector<Handle<HiddenObject>> LevelController::FindClosestObjects(int amount) const {
    return FindClosestObjects(ViewCenter(), amount);
}

std::vector<Handle<HiddenObject>> LevelController::FindClosestObjects(Vec3 position, int amount) const {
    auto objects = AllObjects();
    std::erase_if(objects, [](HiddenObject* object) { return !object->IsRunning() || object->GetIsFound(); });
    // The sort is stable, so objects at equal distance keep the order of AllObjects.
    std::ranges::stable_sort(objects, {}, [&](const HiddenObject* object) { return FlatDistance(*object, position); });
    // The clamp keeps the end inside the list: asking for 5 of 3 objects gives 3, and a negative
    // amount gives none.
    return {objects.begin(), objects.begin() + std::clamp<std::ptrdiff_t>(amount, 0, std::ssize(objects))};
}

InteractableBase* LevelController::FindClosestInteractable() const {
    return FindClosestInteractable(ViewCenter());
}

InteractableBase* LevelController::FindClosestInteractable(Vec3 position) const {
    InteractableBase* closest = nullptr;
    for (const Object* child : GameStructure::Instance()->InteractableContent().Children()) {
        auto& candidate = child->Require<InteractableBase>();
        // The strict comparison keeps the earlier child when two are equally near.
        if (candidate.AwaitsTap() && (!closest || FlatDistance(candidate, position) < FlatDistance(*closest, position)))
            closest = &candidate;
    }
    return closest;
}

bool LevelController::HasVisibleHiddenObject() const {
    return std::ranges::any_of(AllObjects(), &Component::IsRunning);
}

void LevelController::UpdatePowerUpUsable() const {
    HiddenObjectPowerUpWidget::OnHud().UpdatePowerUpUsable(HasVisibleHiddenObject());
}

} // namespace Game
