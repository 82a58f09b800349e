/*
 * Describes the mask's one field, its sprite, to the schema as "sprite".
 */
#include "Engine/Graphics/SpriteMask.h"

#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<SpriteMask> SpriteMaskType;
}

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Field("sprite", &SpriteMask::sprite);
}

} // namespace Engine
