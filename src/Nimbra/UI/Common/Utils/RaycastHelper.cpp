/*
 * Defines the component type of RaycastHelper, which adds nothing to Engine::Graphic.
 */
#include "Nimbra/UI/Common/Utils/RaycastHelper.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<RaycastHelper> RaycastHelperType;
}

} // namespace Nimbra
