#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

/// A glyph as shaping has placed it. Lengths are in ems.
struct ShapedGlyph {
    unsigned index;
    std::size_t character; ///< The first one that it stands for.
    float advance;
    Vec2 offset;
};

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
    Size size{0};
    Size corner{0}; ///< Of its bottom left, from the pen.
    std::vector<std::uint8_t> coverage;
};

/// A typeface file.
class Font {
public:
    static constexpr std::string_view Folder = "fonts";

    explicit Font(const AssetFile& file);
    ~Font();

    bool Has(char32_t character) const;
    /// In ems.
    float LineHeight() const;
    float CapHeight() const;

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// All lengths in pixels. `shift` moves the glyph right by part of a pixel; `outline` thickens it all round.
    GlyphBitmap Render(unsigned glyph, float em, float shift, float outline) const;

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
};

} // namespace Engine
