#pragma once

#include "Engine/Core/Handle.h"
#include "Game/SpawnStrategy/ISpawnStrategy.h"

#include <string>
#include <vector>

namespace Game {

class HiddenObject;
class HiddenObjectGroup;

/// Starts with a fixed number of objects, taken from the kinds in turn, and then fades in one of a random kind at a
/// time. It leaves alone what interactables hold.
class SpawnStrategyMaxItem : public ISpawnStrategy {
public:
    void InitialSpawn() override;
    void Dispose() override { groupList.clear(); }
    void OnHiddenObjectFound(const std::string& /*objName*/) override { TrySpawnNextHiddenObject(); }

    int maxScreenCount = 20;

private:
    static HiddenObject* GetNextQualifiedObjectToSpawn(const HiddenObjectGroup& group);
    void TrySpawnNextHiddenObject();

    std::vector<Engine::Handle<HiddenObjectGroup>> groupList; ///< The kinds that may have something left to reveal.
};

} // namespace Game
