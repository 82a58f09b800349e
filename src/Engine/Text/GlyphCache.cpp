/*
 * Keeps rendered glyphs in a few shared alpha textures and hands out where each one lies. A lookup
 * that misses has the font render the glyph, reserves a place on the newest page and copies the
 * pixels there. The pictures hold plain pointers to the pages, so both are thrown away together.
 */
#include "Engine/Text/GlyphCache.h"

#include "Engine/Core/RunState.h"
#include "Engine/Text/TextStyles.h"

#include <bit>
#include <utility>

namespace Engine {

namespace {
constexpr int PageSize = 1024;
constexpr std::size_t MaxPages = 6;
constexpr int Margin = 1; ///< Transparent pixels round a glyph, for filtering to fade into.
} // namespace

GlyphCache& GlyphCache::Current() {
    return RunState<GlyphCache>();
}

std::size_t GlyphCache::Hash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const Font*>{}(key.font);
    for (const float part : {static_cast<float>(key.glyph), key.em, key.shift, key.outline})
        hash = hash * 31 + std::bit_cast<std::uint32_t>(part);
    return hash;
}

const GlyphCache::Picture& GlyphCache::Get(const Key& key) {
    if (const auto known = pictures.find(key); known != pictures.end())
        return known->second;
    // Storing may empty `pictures`, so the new entry goes in only afterwards. Empty pictures are
    // kept too, which spares rendering a space again and again.
    const Picture picture = Store(key.font->Render(key.glyph, key.em, key.shift, key.outline));
    return pictures[key] = picture;
}

void GlyphCache::DropFallbackGlyphs() {
    // Only the entries go; their places on the pages stay taken until the cache starts afresh.
    for (const Asset<Font>& font : TextStyles::Current().fallbackFonts)
        std::erase_if(pictures, [&](const auto& entry) { return entry.first.font == font.get(); });
}

GlyphCache::Picture GlyphCache::Store(const GlyphBitmap& bitmap) {
    // The margin counts on both sides: a glyph of 10 by 14 pixels takes up 12 by 16.
    const Size size = bitmap.size + 2 * Margin;
    if (bitmap.coverage.empty() || size.x > PageSize || size.y > PageSize)
        return {};
    const Size corner = Reserve(size);
    pages.back()->Write(corner + Margin, bitmap.size, bitmap.coverage);
    const Vec2 bottomLeft{bitmap.corner - Margin};
    // Rows run down from the top of the page, so the bottom edge has the larger v. A reserved 12
    // by 16 at the page's corner has its bottom left at (0, 16/1024) and its top right at
    // (12/1024, 0).
    return {pages.back().get(),
            {bottomLeft, bottomLeft + Vec2{size}},
            Vec2{corner.x, corner.y + size.y} / float{PageSize},
            Vec2{corner.x + size.x, corner.y} / float{PageSize}};
}

/// Glyphs stand side by side on shelves. When all pages are full, mostly of sizes that a resized window has left
/// behind, the cache starts afresh.
Size GlyphCache::Reserve(Size size) {
    // Starts a new shelf above which the tallest glyph of the last one ends; the exchange also
    // resets the height for the new shelf.
    if (cursor.x + size.x > PageSize)
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (pages.empty() || cursor.y + size.y > PageSize) {
        if (pages.size() == MaxPages) {
            retiredPages = std::exchange(pages, {});
            pictures.clear();
        }
        pages.push_back(std::make_shared<Texture>(Size{PageSize}, PixelFormat::Alpha));
        cursor = Size{0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, cursor + Size{size.x, 0});
}

} // namespace Engine
