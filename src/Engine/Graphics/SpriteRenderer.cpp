/*
 * Draws a sprite at its object's place in the world, within a mask's silhouette if it is masked,
 * and holds the sprite's texture while it is running.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Scene/ComponentType.h"

#include <glm/common.hpp>

namespace Engine {

namespace {
const ComponentType<SpriteRenderer> SpriteRendererType;
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Drawable>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("masked", &SpriteRenderer::masked);
}

void SpriteRenderer::SetSprite(Asset<Sprite> value) {
    sprite = std::move(value);
    NoteAreaChanged();
    HoldPicture();
}

Rect SpriteRenderer::Bounds() const {
    const Basis& space = Owner().World();
    const Rect local = sprite ? sprite->Bounds() : Rect{};
    // Adding the absolute axes, scaled by width and height, gives the upright box around a turned
    // sprite. A 2 by 1 sprite turned by 90 degrees gets 1 by 2.
    return Rect::Around(space.Point(local.Centre()),
                        glm::abs(Vec2{space.x}) * local.Width() + glm::abs(Vec2{space.y}) * local.Height());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite)
        return;
    if (masked) {
        const auto* mask = Owner().GetInParents<SpriteMask>();
        // A masked sprite without a running mask that has a sprite is not drawn at all.
        if (!mask || !mask->IsRunning() || !mask->GetSprite())
            return;
        list.SetMask(*mask->GetSprite(), mask->Owner().World());
    }
    list.AddSprite(*sprite, Owner().World(), sprite->Bounds(), color);
    list.ClearMask();
}

void SpriteRenderer::OnEnable() {
    Drawable::OnEnable();
    HoldPicture();
}

void SpriteRenderer::OnDisable() {
    Drawable::OnDisable();
    HoldPicture();
}

// Depends on both the sprite and the running state, so a change of either must call this again.
void SpriteRenderer::HoldPicture() {
    hold = sprite && IsRunning() ? TextureHold{sprite->Full().texture} : TextureHold{};
}

} // namespace Engine
