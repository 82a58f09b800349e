#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Text/Font.h"

#include <unordered_map>

namespace Engine {

/// Renders each glyph once for each size at which it is shown, into shared textures.
class GlyphCache {
public:
    /// Lengths are pixels.
    struct Key {
        const Font* font;
        unsigned glyph;
        float em;
        float shift;
        float outline;

        bool operator==(const Key&) const = default;
    };

    struct Picture {
        const Texture* texture = nullptr; ///< Null when there is nothing to see.
        Rect area;                        ///< Pixels from the pen.
        Vec2 bottomLeftUv{0};
        Vec2 topRightUv{0};
    };

    static GlyphCache& Current();

    /// Valid until the next call.
    const Picture& Get(const Key& key);
    /// Forgets what has been rendered from the fallback fonts. It is rendered again when it is next shown.
    void DropFallbackGlyphs();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    Picture Store(const GlyphBitmap& bitmap);
    Size Reserve(Size size);

    std::unordered_map<Key, Picture, Hash> pictures;
    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<std::shared_ptr<Texture>> retiredPages; ///< This frame's draw list may still name them.
    Size cursor{0};
    int shelfHeight = 0;
};

} // namespace Engine
