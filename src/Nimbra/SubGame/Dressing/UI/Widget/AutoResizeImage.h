#pragma once

#include "Engine/UI/RectTransform.h"

namespace Nimbra {

/// Scales a picture to a share of the screen's height, or to its width if that is less, whenever it is enabled. The
/// picture grows upwards from its bottom edge.
class AutoResizeImage : public Engine::Component {
public:
    static void Describe(Engine::Schema<AutoResizeImage>& schema);

private:
    void OnCreate() override { imageRect = Engine::RectTransform::Of(Owner()); }
    void OnEnable() override;

    Engine::Handle<Engine::RectTransform> imageRect;
    bool useOwnSize = false; ///< Measures the reference size, in place of the given one.
    Engine::Vec2 targetReferenceSize{0};
    float heightRatio = 1;
};

} // namespace Nimbra
