/*
 * Turns a parsed episode into scene objects and takes them away again. Text goes through the
 * parser into the `LoadJson` that takes a `StageStruct`, which clears the old content, sets four
 * background sprites and then adds groups, scenery and interactables to their three containers. A
 * table that lives only for the length of that call links the steps: `AddGroup` writes the objects
 * of each kind into it and `AddInteractable` looks up the one that it holds. Faults travel as
 * `DataError`, with `Blame` given the field at each level.
 */
#include "Game/GameStructure.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Json.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Game/HiddenObject.h"
#include "Game/HiddenObjectGroup.h"
#include "Game/LevelResourceManager.h"
#include "Game/StageStruct.h"
#include "Game/Utils/Blame.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<GameStructure> GameStructureType;

Asset<Sprite> Background(const std::string& name) {
    return LevelResourceManager::Instance().GetSprite(StageStruct::BackgroundAddress(name));
}

// An `orderInLayer` of 0 leaves the sorting orders of the template alone. Another value, say 5,
// goes to every renderer found in the copy, so layers within it no longer differ in order.
Object& PlaceCopy(const std::string& address, const ObjStruct& placement, Object& container) {
    Object& copy = Blame("addressablePath", [&]() -> Object& {
        return LevelResourceManager::Instance().InstantiateTemplate(address, &container);
    });
    placement.Place(copy);
    if (placement.orderInLayer != 0) {
        for (SpriteRenderer* renderer : copy.GetAllInChildren<SpriteRenderer>())
            renderer->SetSortingOrder(placement.orderInLayer);
    }
    return copy;
}

// Offers each child to the catalogue first; one that it doesn't release is destroyed here.
void Empty(const Object& container) {
    for (Object* child : container.Children()) {
        if (!Catalogue::Current().ReleaseInstance(*child))
            child->DestroyImmediately();
    }
}
} // namespace

void GameStructure::Describe(Schema<GameStructure>& schema) {
    schema.Field("hiddenContent", &GameStructure::hiddenContent)
        .Field("sceneContent", &GameStructure::sceneContent)
        .Field("interactableContent", &GameStructure::interactableContent)
        .Field("bgTopLeft", &GameStructure::bgTopLeft)
        .Field("bgTopRight", &GameStructure::bgTopRight)
        .Field("bgBtmLeft", &GameStructure::bgBtmLeft)
        .Field("bgBtmRight", &GameStructure::bgBtmRight);
}

Asset<Sprite> GameStructure::GetAtlasSprite(const std::string& addressablePath, const std::string& atlasName) {
    return AtlasManager::Instance()->GetSprite("Runtime_" + atlasName, addressablePath);
}

// Parsing comes first, so text that fails to parse throws before anything of the present episode
// is cleared.
void GameStructure::LoadJson(std::string_view jsonString) {
    LoadJson(StageStruct::Parse(jsonString, "episode"));
}

void GameStructure::LoadJson(const StageStruct& stage, const std::function<void(const std::string&)>& onFault) {
    // Only `DataError` is caught. Other exceptions end the load even when `onFault` is given.
    const auto build = [&](const std::string& field, const auto& work) {
        try {
            Blame(field, work);
        } catch (const DataError& error) {
            if (!onFault)
                throw;
            onFault(error.what());
        }
    };
    // Each entry gets its own `build`, so with `onFault` a broken one doesn't stop its successors.
    // The index counts from 0: the third group is blamed as "hiddenGroups[2]".
    const auto buildEach = [&](std::string_view field, const auto& entries, const auto& add) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            build(fmt::format("{0}[{1}]", field, i), [&] { add(entries[i]); });
    };

    ClearContent();
    stageName = stage.name;
    build("bgTopLeft", [&] { bgTopLeft->SetSprite(Background(stage.bgTopLeft)); });
    build("bgTopRight", [&] { bgTopRight->SetSprite(Background(stage.bgTopRight)); });
    build("bgBtmLeft", [&] { bgBtmLeft->SetSprite(Background(stage.bgBtmLeft)); });
    build("bgBtmRight", [&] { bgBtmRight->SetSprite(Background(stage.bgBtmRight)); });

    // Groups must be built before interactables, because a reference is looked up in this table as
    // soon as its interactable is added.
    ReferenceTable refTable{"kind"};
    buildEach("hiddenGroups", stage.hiddenGroups, [&](const auto& entry) { AddGroup(entry, refTable); });
    buildEach("sceneObject", stage.sceneObject, [&](const auto& entry) { AddScenery(entry); });
    buildEach("interactableObject", stage.interactableObject,
              [&](const auto& entry) { AddInteractable(entry, refTable); });
}

// The sprite is checked before the group is instantiated, so a missing one leaves no empty group
// behind. The group must have its sprite before `AddObject`, which hands it on to every object.
// The table's key is the entry's `addressablePath`, and the `id` of a reference has to match it.
void GameStructure::AddGroup(const ObjGroup& entry, ReferenceTable& refTable) const {
    Asset<Sprite> sprite = GetAtlasSprite(entry.addressablePath, "HiddenObjects");
    if (!sprite)
        throw DataError{fmt::format("addressablePath: the sprite \"{0}\" is missing", entry.addressablePath)};
    const Template& source = LevelResourceManager::Instance().GetTemplate(LevelResourceManager::GroupTemplate);
    auto& group = source.Instantiate(&*hiddenContent).Require<HiddenObjectGroup>();
    group.SetHiddenObjectSprite(std::move(sprite));
    for (const ObjStruct& placement : entry.obj)
        placement.Place(group.AddObject(placement.orderInLayer).Owner());
    Blame("addressablePath", [&] { refTable.Add(entry.addressablePath, group.ObjectList()); });
}

// An empty address is logged, not thrown: the entry is skipped, the load goes on even without
// `onFault`, and `onFault` hears nothing of it.
void GameStructure::AddScenery(const SceneObjStruct& entry) const {
    if (entry.addressablePath.empty())
        Log::Error("scene object empty address detected, x:{0},y:{1}", entry.obj.x, entry.obj.y);
    else
        PlaceCopy(entry.addressablePath, entry.obj, *sceneContent);
}

void GameStructure::AddInteractable(const InteractableObjStruct& entry, const ReferenceTable& refTable) const {
    if (entry.addressablePath.empty()) {
        Log::Error("interactable object empty address detected, x:{0},y:{1}", entry.obj.x, entry.obj.y);
        return;
    }
    const Object& copy = PlaceCopy(entry.addressablePath, entry.obj, *interactableContent);
    copy.Require<InteractableBase>().LoadReference(entry.args, refTable);
}

// `stageName` keeps its value, so `GetName` still gives the last episode after a clear.
void GameStructure::ClearContent() {
    ClearHiddenObject();
    ClearSceneObject();
    ClearBackground();
    ClearInteractableObject();
}

void GameStructure::ClearHiddenObject() const {
    Empty(*hiddenContent);
}

void GameStructure::ClearSceneObject() const {
    Empty(*sceneContent);
}

// The four renderers stay, as the next `LoadJson` sets new sprites on the same ones.
void GameStructure::ClearBackground() const {
    for (const auto& renderer : {bgTopLeft, bgTopRight, bgBtmLeft, bgBtmRight})
        renderer->SetSprite(nullptr);
}

void GameStructure::ClearInteractableObject() const {
    Empty(*interactableContent);
}

} // namespace Game
