#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Game/SpawnStrategy/ISpawnStrategy.h"
#include "Game/Utils/OrderedMap.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class HiddenObject;
class HiddenObjectGroup;
class InteractableBase;
struct LevelHiddenObjectProgress;

/// Runs the episode that `GameStructure` has built: it counts finds, asks for reveals, gives hints and ends the level.
class LevelController : public Nimbra::SceneSingletonBase<LevelController> {
public:
    /// Shared, because the HUD shows the last level's entries until the next is set up.
    using Progress = std::shared_ptr<LevelHiddenObjectProgress>;

    void Setup();
    void Clear();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    /// While it is not set up, the player is at home, or a popup or tutorial has their attention.
    bool IsStandingStill() const;

    // Both by kind, in the order of the episode file.
    const auto& HiddenObjectByGroup() const { return hiddenObjectByGroup; }
    const auto& LevelProgresses() const { return levelProgresses; }

    int TotalObjectCount() const { return totalObjectCount; }
    /// Finds of earlier visits included.
    int FoundObjectCount() const { return foundObjectCount; }
    bool IsLevelCompleted() const;

    /// Found or not, group by group.
    std::vector<HiddenObject*> AllObjects() const;
    /// Finds it through the group of its kind.
    void FindObject(HiddenObject& object) const;

    // Unfound objects that are in the scene, nearest first. Without a position: to the middle of the view.
    std::vector<Engine::Handle<HiddenObject>> FindClosestObjects(int amount) const;
    std::vector<Engine::Handle<HiddenObject>> FindClosestObjects(Engine::Vec3 position, int amount) const;
    // Of those that await a tap; null when there is none.
    InteractableBase* FindClosestInteractable() const;
    InteractableBase* FindClosestInteractable(Engine::Vec3 position) const;

    bool HasVisibleHiddenObject() const;
    void UpdatePowerUpUsable() const;

    /// Raised in every frame in which the level is not standing still.
    Engine::Signal<> OnLevelUpdate;

private:
    void OnUpdate() override;
    void DisplayProgressUpdatePopup() const;
    void FlashRandomItem() const;

    void GetAllHiddenObjectGroups();
    void GetAllInteractableObjects() const;
    void SetupHUD() const;
    void ClearHUD() const;

    void OnObjectFound(const std::string& objectName, Engine::Vec3 worldPos);
    bool HasRunOutOfRevealedObjects() const;
    void EndLevel() const;
    void AskForRatingIfDue() const;

    OrderedMap<std::string, Engine::Handle<HiddenObjectGroup>> hiddenObjectByGroup{"kind"};
    OrderedMap<std::string, Progress> levelProgresses{"kind"};
    std::vector<Engine::Subscription> levelSubscriptions;
    std::unique_ptr<ISpawnStrategy> spawnStrategy;
    int totalObjectCount = 0;
    int foundObjectCount = 0;
    bool paused = false;
    bool initialized = false;
    float nextProgressNotifyPopupCd = 0; ///< Seconds.
    float flashRandomItemCooldown = 0;   ///< Seconds.
};

} // namespace Game
