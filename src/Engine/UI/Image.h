#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class Material;
class Sprite;

/// A sprite in a rectangle, nine-sliced when the sprite has a border. One that never had a sprite is a plain colour.
class Image : public Graphic {
public:
    /// What happens when sprite and rectangle differ in shape.
    enum class Aspect { Stretch, Fit, Cover };

    static void Describe(Schema<Image>& schema);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    /// With null the image shows nothing.
    void SetSprite(Asset<Sprite> value);

    /// Null is the ordinary look.
    const Asset<Material>& GetMaterial() const { return material; }
    void SetMaterial(Asset<Material> value) { material = std::move(value); }

    /// How much of the image shows, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0F, 1.0F); }

    void Draw(const Painter& painter) override;

private:
    void DrawSprite(const Painter& painter, const Rect& shown, float grey) const;
    Rect SpriteArea() const;

    Asset<Sprite> sprite;
    Asset<Material> material;
    Aspect aspect = Aspect::Stretch;
    Axis fillAxis = Horizontal; ///< It fills from the left or from the bottom.
    float fillAmount = 1;
    float borderScale = 1;
    bool plainWithoutSprite = true;
};

constexpr auto NamesOf(Image::Aspect) {
    return NamesInOrder<Image::Aspect>("Stretch", "Fit", "Cover");
}

} // namespace Engine
