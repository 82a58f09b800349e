/*
 * Swaps the material of a list of images gathered once by SetUp. They share one grey material, so
 * a single write of the amount reaches them all.
 */
#include "Nimbra/UI/Common/Utils/UIGrayScaleHelper.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<UIGrayScaleHelper> UIGrayScaleHelperType;
}

void UIGrayScaleHelper::Describe(Schema<UIGrayScaleHelper>& schema) {
    schema.Field("uiGrayScaleMaterial", &UIGrayScaleHelper::uiGrayScaleMaterial)
        .Field("target", &UIGrayScaleHelper::target);
}

void UIGrayScaleHelper::SetGreyOut(bool isOn, float amount) {
    // Lets a caller grey things out before OnCreate has run; the isAwake flag makes later calls
    // return at once.
    SetUp();
    if (!grayScaleMat)
        return;
    for (const auto& image : imageArr) {
        // Turning it off takes the grey material away by setting none.
        if (image)
            image->SetMaterial(isOn ? grayScaleMat : nullptr);
    }
    if (isOn)
        SetGreyAmount(amount);
}

void UIGrayScaleHelper::SetUp() {
    if (std::exchange(isAwake, true))
        return;
    if (uiGrayScaleMaterial)
        grayScaleMat = std::make_shared<Material>(*uiGrayScaleMaterial);
    if (!target)
        target = Owner();
    const auto images = target->GetAllInChildren<Image>(Search::IncludeInactive);
    imageArr.assign(images.begin(), images.end());
}

void UIGrayScaleHelper::SetGreyAmount(float amount) {
    grayScaleMat->SetFloat("_GrayscaleAmount", std::clamp(amount, 0.0F, 1.0F));
}

} // namespace Nimbra
