/*
 * Builds up a stage in memory through chained calls, then turns it into the files and wiring that
 * a test application starts from. Each call appends to the stage, so the order of calls is the
 * order of groups and objects in the JSON. AsGame stores the stage as text, so later additions do
 * not reach a setup made before them.
 */
#include "Play/Yard.h"

#include "Engine/Data/Schema.h"
#include "Game/ChapterData.h"
#include "Game/GameConfig.h"
#include "Game/Interactable/InteractableWayPoints.h"
#include "Game/PlayerDataManager.h"

namespace Tests {

using namespace Engine;
using namespace Game;

namespace {
ObjStruct At(Vec2 place, float scale) {
    const Vec2 world = GameConfig::MapCenter + place;
    return {world.x, world.y, scale, scale, 0, -1};
}
} // namespace

Yard::Yard() {
    stage.bgTopLeft = stage.bgTopRight = stage.bgBtmLeft = stage.bgBtmRight = "Town_1_bgTopLeft";
}

Yard& Yard::With(const std::string& kind, const std::vector<Vec2>& places) {
    stage.hiddenGroups.push_back({kind, {}});
    for (const Vec2 place : places)
        stage.hiddenGroups.back().obj.push_back(At(place, 0.5F));
    return *this;
}

void Yard::AddHolder(const std::string& address, const std::string& kind, Vec2 place) {
    With(kind, {place});
    // The reference pairs the kind with 0, the position of the one object that With has just put
    // into its new group.
    stage.interactableObject.push_back({address, {ToJson(InteractableBase::HiddenObjectRef{kind, 0})}, At(place, 1)});
}

Yard& Yard::WithChest(const std::string& kind, Vec2 place) {
    AddHolder("Interactables/Chest", kind, place);
    return *this;
}

Yard& Yard::WithPig(const std::string& kind, Vec2 place, const std::vector<Vec2>& stops) {
    AddHolder("Interactables/Pig", kind, place);
    for (const Vec2 stop : stops) {
        // Stops are measured from the middle of the map, as places are. They follow the reference
        // that AddHolder stored as the first argument.
        const InteractableWayPoints::WayPointData wayPoint{{GameConfig::MapCenter + stop, 0}, 1};
        stage.interactableObject.back().args.push_back(ToJson(wayPoint));
    }
    return *this;
}

std::string Yard::Json() const {
    return ToJson(stage);
}

TestApp::Setup Yard::AsGame(int episodes) const {
    // The chapter repeats one episode name, so a single file serves them all.
    const ChapterData chapter{.id = 1,
                              .chapterName = "Yard",
                              .chapterBanner = "Town",
                              .episodes = std::vector<std::string>(episodes, "Yard")};
    return {.files = {{"episodes/Yard.json", Json()}, {"chapters/Town.json", ToJson(chapter)}}, .wire = [] {
                PlayerDataManager::Instance().SetTutorialSeen(1, 1);
                PlayerDataManager::Instance().SetTutorialSeen(1, 3);
            }};
}

} // namespace Tests
