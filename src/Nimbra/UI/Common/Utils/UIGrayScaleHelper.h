#pragma once

#include "Engine/UI/Image.h"

namespace Nimbra {

/// Greys out the images on and beneath a target. Those added after its set-up are not included.
class UIGrayScaleHelper : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIGrayScaleHelper>& schema);

    /// `amount` runs from 0, full colour, to 1, all grey.
    void SetGreyOut(bool isOn, float amount);

private:
    void OnCreate() override { SetUp(); }
    void SetUp();
    void SetGreyAmount(float amount);

    Engine::Asset<Engine::Material> uiGrayScaleMaterial;
    Engine::Handle<Engine::Object> target; ///< This object, unless given.

    std::shared_ptr<Engine::Material> grayScaleMat;
    std::vector<Engine::Handle<Engine::Image>> imageArr;
    bool isAwake = false;
};

} // namespace Nimbra
