/*
 * Registers CanvasGroup as a component type and exposes its private alpha and pointer flag as
 * schema fields.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<CanvasGroup> CanvasGroupType;
} // namespace

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha).Field("catchesPointer", &CanvasGroup::catchesPointer);
}

} // namespace Engine
