/*
 * Pairs the address of the scenery's template with its current placement, as one record for an
 * episode file.
 */
#include "Game/SceneObject.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/Utils/ExporterUtils.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<SceneObject> SceneObjectType;
} // namespace

SceneObjStruct SceneObject::GetSceneObjStruct() const {
    return {ExporterUtils::GetCatalogAddressFromTemplateInstance(Owner()), ObjStruct::Of(Owner())};
}

} // namespace Game
