/*
 * Binds the colour and pointer flag that all graphics share to schema fields.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Data/Schema.h"

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color).Field("catchesPointer", &Graphic::catchesPointer);
}

} // namespace Engine
