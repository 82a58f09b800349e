/*
 * Hides the loose objects of every kind, reveals the first batch by going round the kinds, and
 * later reveals one more for each find it is told of. The list of kinds filled by InitialSpawn is
 * what later spawns draw from, so that call must come first.
 */
#include "Game/SpawnStrategy/SpawnStrategyMaxItem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"
#include "Game/HiddenObject.h"
#include "Game/HiddenObjectGroup.h"
#include "Game/LevelController.h"

namespace Game {

using namespace Engine;

void SpawnStrategyMaxItem::InitialSpawn() {
    groupList.clear();
    for (const auto& [kind, group] : LevelController::Instance()->HiddenObjectByGroup()) {
        groupList.push_back(group);
        for (const auto& object : group->ObjectList()) {
            if (object->IsLoose())
                object->Hide();
        }
    }
    for (int revealed = 0; revealed < maxScreenCount && !groupList.empty();) {
        // With three kinds the picks go 0, 1, 2, 0 and so on, which spreads the objects evenly
        // while each kind lasts.
        const auto group = groupList.begin() + revealed % std::ssize(groupList);
        if (HiddenObject* object = GetNextQualifiedObjectToSpawn(**group)) {
            object->Show(true);
            ++revealed;
        } else {
            // The count stays as it is, so the next pass tries another kind. Each pass raises the
            // count or shortens the list, so the loop ends.
            groupList.erase(group);
        }
    }
    Log::Info("qualified spawn group: {0}", groupList.size());
}

HiddenObject* SpawnStrategyMaxItem::GetNextQualifiedObjectToSpawn(const HiddenObjectGroup& group) {
    for (const auto& object : group.ObjectList()) {
        // An inactive loose object counts as one still to be revealed.
        if (object->IsLoose() && !object->Owner().IsActive())
            return object.Get();
    }
    return nullptr;
}

void SpawnStrategyMaxItem::TrySpawnNextHiddenObject() {
    if (groupList.empty()) {
        Log::Error("no qualified group to spawn");
        return;
    }
    const int count = static_cast<int>(groupList.size());
    const int start = Random::Range(0, count);
    // Starts at a random kind and wraps round: with three kinds and a start of 2 it tries 2, 0, 1.
    // If none has an object left, nothing is shown.
    for (int i = start; i < start + count; ++i) {
        if (HiddenObject* object = GetNextQualifiedObjectToSpawn(*groupList[i % count])) {
            object->Show(false);
            return;
        }
    }
}

} // namespace Game
