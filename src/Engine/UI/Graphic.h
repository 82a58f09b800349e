#pragma once

#include "Engine/Animation/Fadable.h"
#include "Engine/UI/UIComponent.h"

namespace Engine {

struct Painter;

/// Something that a canvas draws and pointers hit; an object has at most one. This base draws nothing.
class Graphic : public UIComponent, public Fadable {
public:
    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// Whether pointers stop at its rectangle, however transparent it is.
    bool CatchesPointer() const { return catchesPointer; }
    void SetCatchesPointer(bool value) { catchesPointer = value; }

    /// Paints in the object's own space, every frame in which it may be seen. It must not change the scene.
    virtual void Draw(const Painter& /*painter*/) {}

private:
    Color color = White;
    bool catchesPointer = true;
};

} // namespace Engine
