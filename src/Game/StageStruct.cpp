/*
 * Maps the records of an episode file to and from their JSON fields, and converts between a scene
 * object and its stored placement. Each Describe lists the fields of one record, and the stage's
 * lists are made up of the smaller records. Parse checks the required lists first and then fills a
 * whole stage through these descriptions.
 */
#include "Game/StageStruct.h"

#include "Engine/Data/Fields.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Schema.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;

// These strings are the keys in the episode files, so a renamed one no longer matches the files
// already written.
void ObjStruct::Describe(Schema<ObjStruct>& schema) {
    schema.Field("x", &ObjStruct::x)
        .Field("y", &ObjStruct::y)
        .Field("scaleX", &ObjStruct::scaleX)
        .Field("scaleY", &ObjStruct::scaleY)
        .Field("rotation", &ObjStruct::rotation)
        .Field("orderInLayer", &ObjStruct::orderInLayer);
}

ObjStruct ObjStruct::Of(Object& object) {
    const Vec3 position = object.LocalPosition();
    const Vec3 scale = object.LocalScale();
    const auto* renderer = object.GetInChildren<SpriteRenderer>();
    // An object without a sprite renderer gets a sorting order of 0.
    return {position.x, position.y, scale.x, scale.y, object.Angle(), renderer ? renderer->SortingOrder() : 0};
}

void ObjStruct::Place(Object& object) const {
    // Only x and y are stored, so depth is reset to 0 and the z scale to 1. An object that stood
    // at z 5 when it was recorded comes back at 0.
    object.SetLocalPosition({x, y, 0});
    object.SetLocalScale({scaleX, scaleY, 1});
    object.SetAngle(rotation);
}

void ObjGroup::Describe(Schema<ObjGroup>& schema) {
    schema.Field("addressablePath", &ObjGroup::addressablePath).Field("obj", &ObjGroup::obj);
}

void SceneObjStruct::Describe(Schema<SceneObjStruct>& schema) {
    schema.Field("addressablePath", &SceneObjStruct::addressablePath).Field("obj", &SceneObjStruct::obj);
}

void InteractableObjStruct::Describe(Schema<InteractableObjStruct>& schema) {
    schema.Field("addressablePath", &InteractableObjStruct::addressablePath)
        .Field("args", &InteractableObjStruct::args)
        .Field("obj", &InteractableObjStruct::obj);
}

void StageStruct::Describe(Schema<StageStruct>& schema) {
    schema.Field("name", &StageStruct::name)
        .Field("bgTopLeft", &StageStruct::bgTopLeft)
        .Field("bgTopRight", &StageStruct::bgTopRight)
        .Field("bgBtmLeft", &StageStruct::bgBtmLeft)
        .Field("bgBtmRight", &StageStruct::bgBtmRight)
        .Field("hiddenGroups", &StageStruct::hiddenGroups)
        .Field("sceneObject", &StageStruct::sceneObject)
        .Field("interactableObject", &StageStruct::interactableObject);
}

StageStruct StageStruct::Parse(std::string_view text, const std::string& source) {
    const Json json = Json::Parse(text, source);
    // The read below is not strict, so the two lists that a stage must have are checked by hand. A
    // value of another type, such as a string, fails here as well, at the field concerned.
    for (const char* required : {"hiddenGroups", "sceneObject"}) {
        if (const Json list = json.At(required); !list.IsArray())
            list.Fail("expected a list");
    }
    StageStruct stage;
    ReadField({.json = json, .strict = false}, stage);
    return stage;
}

// A picture named "Park" gives "SceneBackground/Park.mips".
std::string StageStruct::BackgroundAddress(const std::string& pictureName) {
    return fmt::format("SceneBackground/{0}.mips", pictureName);
}

} // namespace Game
