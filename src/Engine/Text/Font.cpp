/*
 * Opens a font file for two libraries at once: FreeType turns its outlines into bitmaps, while
 * HarfBuzz shapes text and reads metrics. Both work on one copy of the file's bytes, which the
 * font keeps for as long as it lives. Shaping yields glyph indices in the font's own numbering,
 * and rendering takes those same indices. Shaping and the metrics answer in ems, while rendering
 * works in pixels and sets the size of the shared face on each call, so one font must not render
 * on two threads at once.
 */
#include "Engine/Text/Font.h"

#include "Engine/Data/Json.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>

#include <cmath>

namespace Engine {

namespace {

template <auto Free>
struct Freeing {
    void operator()(auto* pointer) const { Free(pointer); }
};

// A unique_ptr skips its deleter for null, so a handle that was never created needs no special
// care.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    // Rounds to the nearest step: a third of a pixel is 21.33 steps and becomes 21.
    return std::lround(pixels * 64);
}

/// FreeType's conversions replace a glyph in place.
template <class Conversion>
bool Convert(OwnedGlyph& glyph, Conversion conversion) {
    // The conversion frees the old glyph when it succeeds, so the owner lets go first. When it
    // fails, `raw` still points to the old glyph, and the owner takes it back.
    FT_Glyph raw = glyph.release();
    const FT_Error error = conversion(&raw);
    glyph.reset(raw);
    return error == 0;
}

bool Thicken(FT_Library library, OwnedGlyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    const Owned<FT_StrokerRec_, FT_Stroker_Done> owner{stroker};
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // `false` asks for the outer border, which gives a fatter letter rather than a hollow ring.
    // `true` frees the thin one.
    return Convert(glyph, [&](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker, false, true); });
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{{source.width, source.rows}};
    // FreeType counts `top` upwards from the baseline to the top row. With a top of 20 and 24
    // rows, the bottom lies at -4, below the baseline.
    bitmap.corner = {glyph.left, glyph.top - bitmap.size.y};
    for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
        // The pitch is the distance between rows in memory and may exceed the width, so the rows
        // are copied one by one without their padding.
        const auto* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + source.width);
    }
    return bitmap;
}

} // namespace

// The order of the members matters, because they are destroyed from last to first: the face has to
// go before its library, and the bytes have to outlast everything that reads them.
struct Font::Faces {
    // With 2048 units per em, an advance of 1024 becomes 0.5. It serves HarfBuzz's numbers too,
    // since a new HarfBuzz font is scaled to the units per em.
    float Ems(long units) const { return static_cast<float>(units) / static_cast<float>(outlines->units_per_EM); }

    std::string bytes;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Font::Font(const AssetFile& file) : faces(std::make_unique<Faces>()) {
    // Refers to the stored copy, not to a temporary. FreeType and HarfBuzz keep pointers into it,
    // so it must not change from here on.
    const std::string& bytes = faces->bytes = file.Read();
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    faces->library.reset(library);
    FT_Face face = nullptr;
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face);
    faces->outlines.reset(face);
    // The handles already have their owners here, so throwing frees them.
    if (!face || !FT_IS_SCALABLE(face))
        throw DataError(file.path + ": not a scalable font");

    // The blob and the face are released at the end of the constructor; the HarfBuzz font holds
    // its own references to them.
    const Owned<hb_blob_t, hb_blob_destroy> blob{
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr)};
    const Owned<hb_face_t, hb_face_destroy> tables{hb_face_create(blob.get(), 0)};
    faces->shaper.reset(hb_font_create(tables.get()));
}

// Stands here because `Faces` is incomplete in the header, and the unique_ptr needs the whole type
// to delete it.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(faces->outlines.get(), character) != 0;
}

float Font::LineHeight() const {
    return faces->Ems(faces->outlines->height);
}

float Font::CapHeight() const {
    hb_position_t height = 0;
    // Estimates a height when the font does not state one.
    hb_ot_metrics_get_position_with_fallback(faces->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return faces->Ems(height);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in the script and language from the text, but leaves the direction that has already
    // been set.
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would leave the caret no place between its letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(faces->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset{faces->Ems(places[i].x_offset), faces->Ems(places[i].y_offset)};
        // After shaping, `codepoint` holds a glyph index. The cluster is a position in `text`,
        // because the text went in as UTF-32.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, faces->Ems(places[i].x_advance), offset});
    }
    return glyphs;
}

GlyphBitmap Font::Render(unsigned glyph, float em, float shift, float outline) const {
    FT_Face face = faces->outlines.get();
    FT_Glyph loaded = nullptr;
    // Zero resolutions mean 72 dpi, at which a point is a pixel. Without hinting, the shapes keep
    // the proportions that the advances in ems were made for.
    if (FT_Set_Char_Size(face, 0, Fixed(em), 0, 0) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &loaded))
        return {};
    OwnedGlyph shape{loaded};
    // Has to come before the bitmap is made, since only an outline can be stroked.
    if (outline > 0 && !Thicken(faces->library.get(), shape, outline))
        return {};
    FT_Vector origin{Fixed(shift), 0};
    if (!Convert(shape, [&](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, &origin, true); }))
        return {};
    return CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape.get()));
}

} // namespace Engine
