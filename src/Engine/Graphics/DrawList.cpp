/*
 * Turns the quads that drawables add into screen-space vertices and batches. Each quad is first
 * tested against the clip and the mask, then given a texture that is ready, and only then
 * appended; one that lacks its texture is reported to the texture store and left out. Positions
 * are converted as they are added, so the view, clip and mask must be set before the quads they
 * concern. `Begin` has to come first in a frame, as it empties the list and makes the screen the
 * outermost clip.
 */
#include "Engine/Graphics/DrawList.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Graphics/TextureStore.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <cstring>

namespace Engine {

namespace {

/// A large picture that flicks by in fewer frames than these is only ever seen as its preview.
constexpr int FramesBeforeFullPicture = 4;

// The corners run from `min` along the bottom, up to `max` and back along the top. `SetMask`
// relies on this order: corner 0 is its origin, 1 ends its lower edge and 3 its left edge.
Quad QuadOver(const Basis& space, Rect area, Rect part, Color color) {
    return {Corner{space.Point(area.min), part.min, color},
            Corner{space.Point(Vec2{area.max.x, area.min.y}), {part.max.x, part.min.y}, color},
            Corner{space.Point(area.max), part.max, color},
            Corner{space.Point(Vec2{area.min.x, area.max.y}), {part.min.x, part.max.y}, color}};
}

// The member pointer chooses which box is measured, that of the positions or that of the texture
// coordinates.
Rect Around(const Quad& quad, Vec2 Corner::*point) {
    Rect area{quad[0].*point, quad[0].*point};
    for (const Corner& corner : quad)
        area = {glm::min(area.min, corner.*point), glm::max(area.max, corner.*point)};
    return area;
}

/// Not a number gives 0.
float Fraction(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const float alpha = Fraction(color.a);
    const auto byte = [alpha](float channel) {
        // Half-transparent white gives 1 * 0.5 * 255 = 127.5, stored as 128 in all four bytes.
        // Channels are clamped before they are multiplied, so none can exceed the alpha.
        return static_cast<std::uint8_t>(std::lrint(Fraction(channel) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

} // namespace

void DrawList::AddSprite(const Sprite& sprite, const Basis& space, Rect area, Color color, float grey, Rect part) {
    AddSprite(sprite, QuadOver(space, area, part, color), grey);
}

void DrawList::AddSprite(const Sprite& sprite, Quad quad, float grey) {
    // Visibility is tested before a region is chosen, so a sprite that is out of sight never asks
    // for its pictures.
    const Sprite::Region* region = Shows(quad) ? ChooseRegion(sprite, quad) : nullptr;
    if (!region)
        return;
    // The choice above measures `uv` across the sprite, so the corners move to the region's part
    // of the texture only now.
    for (Corner& corner : quad)
        corner.uv = region->At(corner.uv);
    Append(region->texture.get(), quad, grey);
}

void DrawList::AddFill(const Basis& space, Rect area, Color color, float grey) {
    AddQuad(nullptr, QuadOver(space, area, Whole, color), grey);
}

void DrawList::AddQuad(const Texture* texture, const Quad& quad, float grey) {
    if (!Shows(quad))
        return;
    if (texture && !textures->Use(*texture))
        textures->Lack(*texture);
    else
        Append(texture, quad, grey);
}

// An area outside the outer clip gives an empty clip, not an inverted one: with an outer span of 0
// to 100 and an area from 120 to 150, both ends become 100.
void DrawList::PushClip(Rect area) {
    const Rect outer = clips.back();
    const Vec2 min = glm::min(glm::max(outer.min, glm::round(ToScreen(area.min))), outer.max);
    const Vec2 max = glm::max(min, glm::min(outer.max, glm::round(ToScreen(area.max))));
    clips.push_back({min, max});
}

void DrawList::PopClip() {
    if (clips.size() > 1)
        clips.pop_back();
}

bool DrawList::Shows(Rect area) const {
    const Rect& clip = clips.back();
    const Vec2 min = glm::max(ToScreen(area.min), clip.min);
    const Vec2 max = glm::min(ToScreen(area.max), clip.max);
    return min.x < max.x && min.y < max.y;
}

void DrawList::SetMask(const Sprite& sprite, const Basis& space) {
    // The old mask goes first, since one that hides all would make `Shows` refuse the new mask's
    // own quad.
    ClearMask();
    const Quad quad = QuadOver(space, sprite.Bounds(), Whole, White);
    const Sprite::Region* region = Shows(quad) ? ChooseRegion(sprite, quad) : nullptr;
    // A mask that is out of view or has not arrived hides everything until it is cleared, rather
    // than letting things show unmasked.
    maskHidesAll = region == nullptr;
    if (!region)
        return;
    const Vec2 origin = ToScreen(quad[0].position);
    mask = Mask{region->texture->Id(),
                origin,
                ToScreen(quad[1].position) - origin,
                ToScreen(quad[3].position) - origin,
                region->bottomLeft,
                region->topRight};
}

void DrawList::ClearMask() {
    mask.reset();
    maskHidesAll = false;
}

void DrawList::Begin(Size screen, Color background) {
    screenSize = screen;
    backgroundColor = background;
    vertices.clear();
    batches.clear();
    SetView(nullptr);
    EndClipsAndMask();
}

void DrawList::SetView(const Camera* camera) {
    // A view is one scale and the screen point of the world's origin, which is all that `ToScreen`
    // and `FromScreen` need.
    viewScale = camera ? camera->PixelsPerUnit() : 1;
    viewOffset = camera ? Vec2{camera->WorldToScreen(Vec3{0})} : Vec2{0};
}

void DrawList::EndClipsAndMask() {
    // Resetting the whole stack also drops clips that were pushed and never popped. It reads
    // `screenSize`, so `Begin` sets that beforehand.
    clips.assign(1, {Vec2{0}, screenSize});
    ClearMask();
}

bool DrawList::LooksLike(const DrawList& other) const {
    static_assert(sizeof(Vertex) == 20, "Vertices are compared as bytes, so they must have no padding.");
    // Equal batches mean equally many vertices.
    return screenSize == other.screenSize && backgroundColor == other.backgroundColor && batches == other.batches &&
           (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(), Vertices().size_bytes()) == 0);
}

// The box around the quad is tested, not its exact shape, so a turned quad may be kept though only
// its box touches the clip. One corner that is not fully transparent is enough.
bool DrawList::Shows(const Quad& quad) const {
    return !maskHidesAll && std::ranges::any_of(quad, [](const Corner& corner) { return corner.color.a > 0; }) &&
           Shows(Around(quad, &Corner::position));
}

const Sprite::Region* DrawList::ChooseRegion(const Sprite& sprite, const Quad& quad) {
    const Sprite::Region& full = sprite.Full();
    const Sprite::Region& preview = sprite.Preview();
    if (!preview.texture)
        return UseOrLack(full);
    // A small picture goes straight to its preview, so the whole one is not asked for unless the
    // preview is of no use.
    const bool small = IsDrawnSmall(sprite, quad);
    if (!small && textures->Use(*full.texture, FramesBeforeFullPicture))
        return &full;
    if (!small && textures->IsPending(*full.texture)) {
        textures->Lack(*full.texture); // A waiting list draws nothing in its place, any other its preview.
        if (waiting)
            return nullptr;
    }
    if (textures->Use(*preview.texture))
        return &preview;
    // A picture that is shrinking must not blink while its preview is on the way, and one whose preview cannot come is
    // drawn whole.
    if (textures->IsReady(*full.texture) || !textures->IsPending(*preview.texture))
        return UseOrLack(full);
    textures->Lack(*preview.texture);
    return nullptr;
}

const Sprite::Region* DrawList::UseOrLack(const Sprite::Region& region) {
    if (textures->Use(*region.texture))
        return &region;
    textures->Lack(*region.texture);
    return nullptr;
}

// Compares diagonals in pixels. A whole sprite with a 64 x 64 preview has about 90 to offer: drawn
// at 60 x 60 it needs about 85 and counts as small, at 80 x 80 about 113 and does not. Showing
// only part of the sprite shrinks the preview's side in proportion.
bool DrawList::IsDrawnSmall(const Sprite& sprite, const Quad& quad) const {
    const float onScreen = glm::length(Around(quad, &Corner::position).Extent()) * viewScale;
    return onScreen <= glm::length(Around(quad, &Corner::uv).Extent() * sprite.Preview().pixelSize);
}

void DrawList::Append(const Texture* texture, const Quad& quad, float grey) {
    // One translucent corner, a mask or a texture with transparency is enough to need blending.
    const bool opaque = !mask && (!texture || textures->IsOpaque(*texture)) &&
                        std::ranges::all_of(quad, [](const Corner& corner) { return corner.color.a >= 1; });
    const Style style{texture ? texture->Id() : TextureId::White, clips.back(), Fraction(grey), opaque, mask};
    // Only the last batch may grow, which keeps the order from back to front. Quads of styles A,
    // A, B, A make three batches, starting at quads 0, 2 and 3.
    if (batches.empty() || batches.back().style != style)
        batches.push_back({style, vertices.size() / quad.size()});
    ++batches.back().quadCount;
    for (const Corner& corner : quad)
        vertices.push_back({ToScreen(corner.position), corner.uv, Premultiplied(corner.color)});
}

} // namespace Engine
