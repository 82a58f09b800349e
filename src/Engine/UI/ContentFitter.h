#pragma once

#include "Engine/UI/UIComponent.h"

namespace Engine {

/// Sizes its rectangle to what the text, layout group or scroll view on the same object prefers.
class ContentFitter : public UIComponent {
public:
    static void Describe(Schema<ContentFitter>& schema);

    void Fit(Axis axis);

private:
    bool width = false;
    bool height = false;
    float maxWidth = std::numeric_limits<float>::max();
    float maxHeight = std::numeric_limits<float>::max();
};

} // namespace Engine
