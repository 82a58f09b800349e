/*
 * Computes one scale factor from the screen size and applies it to both sides, so the picture
 * keeps its proportions.
 */
#include "Nimbra/SubGame/Dressing/UI/Widget/AutoResizeImage.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Canvas.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<AutoResizeImage> AutoResizeImageType;
}

void AutoResizeImage::Describe(Schema<AutoResizeImage>& schema) {
    schema.Field("useOwnSize", &AutoResizeImage::useOwnSize)
        .Field("targetReferenceSize", &AutoResizeImage::targetReferenceSize)
        .Field("heightRatio", &AutoResizeImage::heightRatio);
}

void AutoResizeImage::OnEnable() {
    if (useOwnSize)
        targetReferenceSize = imageRect->GetSize();
    const Vec2 screen = Vec2{Screen::GetSize()} / Canvas::ScaleFactor();
    // With a ratio of 0.5, a screen height of 1000 and a reference height of 250, the scale is 2.
    float scale = heightRatio * screen.y / targetReferenceSize.y;
    if (scale * imageRect->Width() > screen.x)
        scale = screen.x / targetReferenceSize.x;

    const float oldHeight = imageRect->Height();
    imageRect->SetSize(imageRect->GetSize() * scale);
    // Moves up by half the growth: with a centred pivot, growing from 250 to 500 lifts the centre
    // by 125 and leaves the bottom edge in place.
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3{0, (imageRect->Height() - oldHeight) / 2, 0});
}

} // namespace Nimbra
