#pragma once

#include "Engine/UI/Selectable.h"

namespace Engine {

/// A control that is clicked.
class Button : public Selectable {
public:
    static void Describe(Schema<Button>& schema);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
};

} // namespace Engine
