/*
 * Registers Clip as a component type; CanvasTree does the cutting.
 */
#include "Engine/UI/Clip.h"

#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<Clip> ClipType;
} // namespace

} // namespace Engine
