/*
 * Shows a number and a sprite in one call, so that a recycled cell is wholly overwritten when it
 * is given new content.
 */
#include "Nimbra/Demo/LongListCell.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<LongListCell> LongListCellType;
}

void LongListCell::Describe(Schema<LongListCell>& schema) {
    schema.Field("label", &LongListCell::label).Field("picture", &LongListCell::picture);
}

void LongListCell::Show(int number, Asset<Sprite> sprite) {
    label->SetText(std::to_string(number));
    picture->SetSprite(std::move(sprite));
}

} // namespace Nimbra
