#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class Texture;

/// A picture with a size in the world: part of an atlas ("UI:panel") or a file of its own ("SceneBackground/a.mips").
/// It is light to keep, because its pixels come and go with what is shown.
class Sprite {
public:
    static constexpr std::string_view Folder = "sprites";

    /// The widths, in pixels, of the edges that nine-slicing does not stretch.
    struct Edges {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Edges&) const = default;
    };

    /// Where the pixels lie.
    struct Region {
        /// The texture coordinates of a point of the sprite, given from 0 to 1 from its bottom left.
        Vec2 At(Vec2 point) const { return bottomLeft + (topRight - bottomLeft) * point; }

        Asset<Texture> texture;
        Vec2 pixelSize{0};
        Vec2 bottomLeft{0, 1};
        Vec2 topRight{1, 0};
    };

    explicit Sprite(const AssetFile& file);
    /// From its entry in a baked atlas.
    Sprite(std::string spriteName, const Json& entry, const std::vector<Asset<Texture>>& pages);

    /// The sprite at an address of the form "atlas:sprite".
    static Asset<Sprite> Resolve(std::string_view address);

    const std::string& Name() const { return name; }
    Vec2 PixelSize() const { return full.pixelSize; }
    /// From 0 to 1, from the bottom left.
    Vec2 Pivot() const { return pivot; }
    const Edges& Border() const { return border; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// What it covers in world units, with its pivot at the origin.
    Rect Bounds() const;

    const Region& Full() const { return full; }
    /// A small copy of a large picture. Most sprites have none, and then it has no texture.
    const Region& Preview() const { return preview; }

private:
    std::string name;
    Region full;
    Region preview;
    Vec2 pivot{0.5F};
    Edges border;
    float pixelsPerUnit = 128;
};

} // namespace Engine
