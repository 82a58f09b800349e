#pragma once

#include "Engine/Animation/Fadable.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Fades its object and all beneath it as one, and can let pointers through them.
class CanvasGroup : public Component, public Fadable {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    bool FadesChildren() const override { return true; }

    bool CatchesPointer() const { return catchesPointer; }
    void SetCatchesPointer(bool value) { catchesPointer = value; }

private:
    float alpha = 1;
    bool catchesPointer = true;
};

} // namespace Engine
