#pragma once

#include "Engine/Animation/Fadable.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/TextureHold.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Drawable, public Fadable {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    /// Null when it shows nothing.
    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// The upright rectangle around it in the world; just its position when it has no sprite.
    Rect Bounds() const;

    std::optional<Rect> DrawnArea() const override { return Bounds(); }
    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void HoldPicture();

    Asset<Sprite> sprite;
    Color color = White;
    /// Whether it shows only inside the nearest `SpriteMask` on or above its object, and not at all without one.
    bool masked = false;
    TextureHold hold; ///< Also off screen, so that nothing pops up while the camera pans.
};

} // namespace Engine
