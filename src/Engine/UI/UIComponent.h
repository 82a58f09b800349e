#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// A component that works on its object's rectangle.
class UIComponent : public Component {
public:
    RectTransform& Rectangle() const { return rectangle ? *rectangle : *(rectangle = &RectTransform::Of(Owner())); }

protected:
    void OnPlaced() override { Rectangle(); }

private:
    mutable RectTransform* rectangle = nullptr;
};

} // namespace Engine
