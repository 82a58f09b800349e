/*
 * Creates the objects of one kind, counts the found ones and turns a tap into a find. While a
 * level is built, `AddObject` fills `objectList`; `Setup` then lists the children afresh and takes
 * up the stored finds. From there a tap goes through `OnTap` to `FindObject`, which stores the
 * flag, counts and emits.
 */
#include "Game/HiddenObjectGroup.h"

#include "Engine/Data/Json.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Game/HiddenObject.h"
#include "Game/PanAndZoom.h"
#include "Game/Utils/Required.h"
#include "Nimbra/Audio/SoundManager.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HiddenObjectGroup> HiddenObjectGroupType;
} // namespace

void HiddenObjectGroup::Describe(Schema<HiddenObjectGroup>& schema) {
    schema.Field("objectContainer", &HiddenObjectGroup::objectContainer)
        .Field("hiddenObjectSprite", &HiddenObjectGroup::hiddenObjectSprite);
}

const std::string& HiddenObjectGroup::Kind() const {
    if (!hiddenObjectSprite)
        throw DataError{"the group " + Owner().Path() + " has no sprite"};
    return hiddenObjectSprite->Name();
}

// Needs the sprite to be set already. The order of the calls matters, since an interactable names
// its object by the index in this list.
HiddenObject& HiddenObjectGroup::AddObject(int orderInLayer) {
    auto& object = Required(objectContainer).Instantiate(&Owner()).Require<HiddenObject>();
    object.OnCreated(hiddenObjectSprite, orderInLayer);
    objectList.emplace_back(object);
    return object;
}

void HiddenObjectGroup::Setup() {
    counter = 0;
    objectName = Kind();
    ListObjects(Search::IncludeInactive);
    // Each object's own `Setup` must precede `GetIsFound`, whose key contains the sibling index.
    // Found objects are switched off but stay listed: with 2 of 5 found, `GetFound` gives 2 and
    // `GetTotalObj` 5.
    for (const auto& object : objectList) {
        object->Setup();
        if (object->GetIsFound()) {
            ++counter;
            object->Owner().SetActive(false);
        }
    }
}

// Shortens the list but not `counter`, so `GetTotalObj` no longer includes the inactive objects.
// One that an interactable has moved out of the group drops out too.
void HiddenObjectGroup::RefreshList() {
    ListObjects(Search::ActiveOnly);
}

void HiddenObjectGroup::ListObjects(Search search) {
    const auto objects = Owner().GetAllInChildren<HiddenObject>(search);
    objectList.assign(objects.begin(), objects.end());
}

void HiddenObjectGroup::FindObject(HiddenObject& obj) {
    if (obj.GetIsFound())
        return;
    // The flag is stored before the object is switched off, so listeners to `OnDeactivate` already
    // see it as found.
    obj.SetIsFound(true);
    obj.Owner().SetActive(false);
    ++counter;
    OnObjectFound.Emit(objectName, obj.Owner().Position());
}

ObjGroup HiddenObjectGroup::GetObjGroupStruct() const {
    ObjGroup group{Kind(), {}};
    for (const auto& object : objectList)
        group.obj.push_back(object->GetObjStruct());
    return group;
}

void HiddenObjectGroup::OnEnable() {
    WhileEnabled(PanAndZoom::Events().onTap.Connect([this](Vec2 screenPos) { OnTap(screenPos); }));
}

void HiddenObjectGroup::OnTap(Vec2 screenPos) {
    for (const auto& object : objectList) {
        if (object->IsTouched(screenPos)) {
            SoundManager::Instance()->PlaySoundOneShot(FindSound);
            // One tap finds one object at most. Returning at once also lets a listener relist the
            // objects, as the loop never touches the changed list again.
            FindObject(*object);
            return;
        }
    }
}

} // namespace Game
