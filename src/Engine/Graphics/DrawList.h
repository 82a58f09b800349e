#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Transform.h"

#include <array>

namespace Engine {

class Camera;
class TextureStore;

struct Corner {
    Vec2 position{0};
    Vec2 uv{0}; ///< From 0 to 1, from the top left of the texture.
    Color color = White;
};

/// Its corners go round it, either way.
using Quad = std::array<Corner, 4>;

/// All that one frame shows, as batches of quads from back to front. What cannot be seen is left out as it is added,
/// and so is a picture whose pixels have yet to arrive. Positions are world points of the camera that is drawing; in
/// the overlay they are screen points.
class DrawList {
public:
    static constexpr Rect Whole{{0, 0}, {1, 1}};

    struct Vertex {
        Vec2 position; ///< A screen point.
        Vec2 uv;
        std::array<std::uint8_t, 4> color; ///< Premultiplied.
    };

    /// A picture whose opacity multiplies that of a batch.
    struct Mask {
        TextureId texture = TextureId::White;
        Vec2 origin{0}; ///< The screen point of its bottom left corner.
        Vec2 across{0}; ///< From there to the bottom right corner.
        Vec2 up{0};     ///< From there to the top left corner.
        Vec2 bottomLeftUv{0};
        Vec2 topRightUv{0};

        bool operator==(const Mask&) const = default;
    };

    /// What the quads of a batch have in common.
    struct Style {
        TextureId texture = TextureId::White;
        Rect clip; ///< Whole screen pixels.
        float grey = 0;
        bool opaque = false; ///< Needs no blending.
        std::optional<Mask> mask;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;

        bool operator==(const Batch&) const = default;
    };

    explicit DrawList(TextureStore& store) : textures(&store) {}

    /// Stretches a sprite over `area` of a local space, such as `Owner().World()`. `part` picks a piece of the sprite,
    /// from 0 to 1 from its bottom left.
    void AddSprite(const Sprite& sprite, const Basis& space, Rect area, Color color = White, float grey = 0,
                   Rect part = Whole);
    /// Any four-cornered piece of a sprite. Here each `uv` is from 0 to 1 from the bottom left of the sprite.
    void AddSprite(const Sprite& sprite, Quad quad, float grey = 0);
    /// A rectangle of plain colour.
    void AddFill(const Basis& space, Rect area, Color color, float grey = 0);
    /// Without a texture the quad is of plain colour.
    void AddQuad(const Texture* texture, const Quad& quad, float grey = 0);

    /// Until the matching `PopClip`, shows only what lies within `area` and all the clips before it.
    void PushClip(Rect area);
    void PopClip();
    /// Whether any of `area` is on the screen and within the clip.
    bool Shows(Rect area) const;

    /// Until `ClearMask`, shows things only as far as the sprite, placed in `space` by its pivot, is opaque.
    void SetMask(const Sprite& sprite, const Basis& space);
    void ClearMask();

    /// Screen pixels to a unit of the positions.
    float PixelsPerUnit() const { return viewScale; }
    Vec2 ToScreen(Vec2 position) const { return position * viewScale + viewOffset; }
    Vec2 FromScreen(Vec2 point) const { return (point - viewOffset) / viewScale; }

    // The display's part.
    void Begin(Size screen, Color background);
    /// Null for screen points.
    void SetView(const Camera* camera);
    void EndClipsAndMask();
    /// In a frame that waits for the pictures that it shows, a large one is asked for whole, and not its preview too,
    /// as long as the whole one is on its way.
    void SetWaiting(bool value) { waiting = value; }

    // The renderer's part.
    Size ScreenSize() const { return screenSize; }
    Color Background() const { return backgroundColor; }
    /// Four for each quad.
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

    bool LooksLike(const DrawList& other) const;

private:
    bool Shows(const Quad& quad) const;
    const Sprite::Region* ChooseRegion(const Sprite& sprite, const Quad& quad);
    /// Asks for the region's texture: gives the region if it is ready; else nothing, and the texture store hears that
    /// the list lacks it.
    const Sprite::Region* UseOrLack(const Sprite::Region& region);
    bool IsDrawnSmall(const Sprite& sprite, const Quad& quad) const;
    void Append(const Texture* texture, const Quad& quad, float grey);

    TextureStore* textures;
    Size screenSize{0};
    Color backgroundColor;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    float viewScale = 1;
    Vec2 viewOffset{0};
    std::vector<Rect> clips{Rect{}}; ///< The first is the screen.
    std::optional<Mask> mask;
    bool maskHidesAll = false;
    bool waiting = false;
};

} // namespace Engine
