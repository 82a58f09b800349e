/*
 * Lays a text out in a box and draws it, and maps between bytes and caret positions. Setting a
 * text shapes it and forgets the last fit; each method that takes a box first calls `Fit`, which
 * chooses the size and breaks the lines anew if needed. The lines point into the paragraph's
 * glyphs, so they must not be used between a new text and the next fit. Drawing and both caret
 * methods share one calculation of where a line starts, which keeps them in agreement.
 */
#include "Engine/Text/TextBlock.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Text/GlyphCache.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

namespace Engine {

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.95F;
constexpr float SmallestEm = 1; // Pixels.
constexpr float LargestEm = 384;
constexpr float PositionsPerPixel = 3;

float Widest(const std::vector<Paragraph::Line>& lines) {
    // The maximum of an empty range is undefined; a paragraph always yields a line.
    return std::ranges::max(lines, {}, &Paragraph::Line::width).width;
}

Color Mix(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

} // namespace

/// Puts glyphs into a draw list. Upright text that keeps its size is rendered for exactly the pixels it lands on; text
/// that turns or grows is stretched from one of a few sizes.
class TextBlock::Pen {
public:
    Pen(DrawList& target, const Basis& localSpace, const TextBlock& block, float pixelsPerEm, bool steady)
        : list(target), space(localSpace), size(block.size), capHeight(block.capHeight) {
        // Neither turned, slanted nor mirrored, and scaled alike on both axes to within a
        // thousandth.
        const bool upright =
            space.x.y == 0 && space.y.x == 0 && space.x.x > 0 && std::abs(space.x.x / space.y.y - 1) < 1e-3F;
        exact = steady && upright && pixelsPerEm <= LargestEm;
        // Exact sizes snap to eighths of a pixel: 47.96 becomes 48. Others go up to the next half
        // power of two, 50 to 64 for example, so that pictures are shrunk rather than enlarged
        // until the largest size is reached.
        em = exact ? std::round(pixelsPerEm * 8) / 8
                   : std::min(std::exp2(std::ceil(std::log2(pixelsPerEm) * 2) / 2), LargestEm);
    }

    void Put(const Paragraph::Glyph& glyph, Vec2 at, float outline, Color color, const TextGradient* gradient) const {
        const Vec2 point = list.ToScreen(space.Point(at + glyph.offset * size));
        // Sideways, a glyph may stand at thirds of a pixel, which keeps spacing even at the cost
        // of at most three pictures. At 10.4 there are 31 steps, hence pixel 10 and a shift of
        // 1/3. Upwards, it snaps to whole pixels.
        const float steps = std::round(point.x * PositionsPerPixel);
        const Vec2 pixel{std::floor(steps / PositionsPerPixel), std::round(point.y)};
        const float shift = exact ? (steps - pixel.x * PositionsPerPixel) / PositionsPerPixel : 0;
        const auto& picture = glyphs.Get({glyph.font, glyph.index, em, shift, outline * em});
        if (!picture.texture)
            return;

        const auto corner = [&](bool right, bool top) {
            const Vec2 offset{right ? picture.area.max.x : picture.area.min.x,
                              top ? picture.area.max.y : picture.area.min.y};
            // A gradient runs from the baseline to the height of the capitals. What hangs below or
            // rises above takes the end colours.
            const float height = std::clamp(offset.y / (capHeight * em), 0.0F, 1.0F);
            // The exact way adds the picture's offset to a whole pixel, so that its pixels fall on
            // those of the screen. The other way turns the offset into ems and then into local
            // units.
            return Corner{exact ? list.FromScreen(pixel + offset)
                                : space.Point(at + (glyph.offset + offset / em) * size),
                          {(right ? picture.topRightUv : picture.bottomLeftUv).x,
                           (top ? picture.topRightUv : picture.bottomLeftUv).y},
                          gradient ? Mix(gradient->bottom, gradient->top, height) * color : color};
        };
        list.AddQuad(picture.texture,
                     {corner(false, false), corner(true, false), corner(true, true), corner(false, true)});
    }

private:
    DrawList& list;
    GlyphCache& glyphs = GlyphCache::Current();
    const Basis& space;
    float size;
    float capHeight;
    bool exact;
    float em; ///< Pixels, as rendered.
};

void TextBlock::Set(std::string_view text, const TextFormat& textFormat) {
    const TextStyles& styles = TextStyles::Current();
    format = textFormat;
    font = format.font ? format.font : styles.font;
    capHeight = font->CapHeight();

    auto characters = format.richText ? ParseRichText(text, styles) : ParsePlainText(text);
    hasMaterial = false;
    for (StyledCharacter& character : characters) {
        TextLook& look = character.look;
        // A colour tag shuts out the label's own gradient, which would otherwise tint the chosen
        // colour. A gradient tag stays in force beside it.
        look.gradient = look.gradient || look.color ? look.gradient : format.look.gradient;
        look.material = look.material ? look.material : format.look.material;
        hasMaterial = hasMaterial || look.material;
    }
    paragraph = {characters, *font, styles.fallbackFonts};
    byteCount = text.size();
    unwrappedWidth = Widest(paragraph.Break(Unlimited)) * format.size;
    measured.reset();
    // The old lines point to glyphs that are gone; this makes the next `Fit` replace them even for
    // the same box.
    fittedTo.reset();
}

float TextBlock::HeightFor(float width) {
    // Remembers a single width. Three lines with a pitch of 1.2 at size 48 are 172.8 high.
    if (!measured || measured->x != width)
        measured = {width, static_cast<float>(Break(width, format.size).size()) * Pitch() * format.size};
    return measured->y;
}

std::vector<Paragraph::Line> TextBlock::Break(float width, float em) const {
    // The paragraph measures in ems: a width of 480 at size 48 is 10.
    return paragraph.Break(format.wrap ? width / em : Unlimited);
}

void TextBlock::Fit(Vec2 extent) {
    if (fittedTo == extent)
        return;
    fittedTo = extent;
    size = format.size;
    lines = Break(extent.x, size);
    // Each smaller size leaves room for more ems, so the lines are broken again. From 48 with a
    // minimum of 40 the sizes are 45.6, 43.32, 41.15 and 40, where it stops whether or not the
    // text fits.
    while (format.minSize > 0 && size > format.minSize && !Fits(extent)) {
        size = std::max(size * ShrinkStep, format.minSize);
        lines = Break(extent.x, size);
    }
}

bool TextBlock::Fits(Vec2 extent) const {
    // The first line counts as one em and each further one as a pitch: three lines at 1.2 need
    // 3.4. There is always a line, so the subtraction cannot wrap.
    const float height = static_cast<float>(lines.size() - 1) * Pitch() + 1;
    const Vec2 room = extent / size + 0.01F;
    // A split word counts as not fitting, so the text shrinks before it breaks inside a word.
    return height <= room.y && Widest(lines) <= room.x && std::ranges::none_of(lines, &Paragraph::Line::splitsWord);
}

/// On the baseline. Capitals stand in the middle of their line, which is where the eye expects a label's middle.
Vec2 TextBlock::LineStart(Rect box, std::size_t line) const {
    // `Right` is 5, which gives column 2 and row 1. Each counts the halves of the spare room that
    // go before the text. Spare room can be negative, and centred text then sticks out equally on
    // both sides.
    const int column = static_cast<int>(format.align) % 3;
    const int row = static_cast<int>(format.align) / 3;
    const float pitch = Pitch() * size;
    const Vec2 spare = box.Extent() - Vec2{lines[line].width * size, static_cast<float>(lines.size()) * pitch};
    const float top = box.max.y - spare.y * static_cast<float>(row) / 2 - static_cast<float>(line) * pitch;
    return {box.min.x + spare.x * static_cast<float>(column) / 2, top - (pitch + capHeight * size) / 2};
}

Vec2 TextBlock::CaretPosition(Rect box, std::size_t byte) {
    Fit(box.Extent());
    Vec2 caret{0};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        caret = LineStart(box, line) + Vec2{0, capHeight * size / 2};
        for (const Paragraph::Glyph& glyph : lines[line].glyphs) {
            // A byte without a glyph of its own, such as one inside a tag, leads to the next
            // glyph. A byte past the last glyph leaves the caret at the end of the last line.
            if (glyph.byte >= byte)
                return caret;
            caret.x += glyph.advance * size;
        }
    }
    return caret;
}

std::size_t TextBlock::ByteAt(Rect box, Vec2 point) {
    Fit(box.Extent());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        Vec2 pen = LineStart(box, line);
        // Compares with the lower edge of the line. Points above the text belong to the first
        // line, and those below it to the last.
        if (point.y < pen.y - (Pitch() - capHeight) * size / 2 && line + 1 < lines.size())
            continue;
        for (const Paragraph::Glyph& glyph : lines[line].glyphs) {
            // The place after the last glyph of a line is already the start of the next line, so a
            // point beyond it yields the byte before that glyph. Elsewhere, the middle of a glyph
            // decides between its two sides.
            const bool endsLine = &glyph == &lines[line].glyphs.back() && line + 1 < lines.size();
            if (endsLine || point.x < pen.x + glyph.advance * size / 2)
                return glyph.byte;
            pen.x += glyph.advance * size;
        }
    }
    return byteCount;
}

void TextBlock::Draw(DrawList& list, const Basis& space, Rect box, Color color, Color tint) {
    Fit(box.Extent());
    // The longer axis decides, so that text stretched one way is still rendered large enough.
    const float scale = std::max(glm::length(Vec2{space.x}), glm::length(Vec2{space.y}));
    const float pixelsPerEm = size * scale * list.PixelsPerUnit();
    // Zero means not drawn yet. The value stored below is at least `SmallestEm`, so a first draw
    // counts as steady, and later ones only if the size has held since the last.
    const bool steady = lastPixelsPerEm == 0 || std::abs(pixelsPerEm - lastPixelsPerEm) < 1e-3F;
    lastPixelsPerEm = std::max(pixelsPerEm, SmallestEm);
    // The negated comparison also turns away a size that is not a number.
    if (!(pixelsPerEm >= SmallestEm) || color.a * tint.a <= 0)
        return;

    // One pass after the other, so that no letter's outline covers its neighbour.
    const Pen pen{list, space, *this, pixelsPerEm, steady};
    for (const Pass pass : {Pass::Shadow, Pass::Outline, Pass::Face}) {
        // The last colour is white with the label's alpha: colours from tags, gradients and
        // materials keep their hue but fade along with the label.
        if (hasMaterial || pass == Pass::Face)
            DrawPass(pass, pen, box, color * tint, Color{1, 1, 1, color.a} * tint);
    }
}

void TextBlock::DrawPass(Pass pass, const Pen& pen, Rect box, Color plain, Color fade) const {
    for (std::size_t line = 0; line < lines.size(); ++line) {
        Vec2 next = LineStart(box, line);
        for (const Paragraph::Glyph& glyph : lines[line].glyphs) {
            // Moves on before anything is skipped, so that spaces and glyphs without a material
            // still take up their width.
            const Vec2 at = std::exchange(next, next + Vec2{glyph.advance * size, 0});
            const auto& [tint, gradient, material] = glyph.look;
            if (glyph.isSpace)
                continue;
            // A tagged colour replaces the label's, and a gradient alone is multiplied by white.
            // With both, the two are multiplied.
            if (pass == Pass::Face)
                pen.Put(glyph, at, 0, tint ? *tint * fade : gradient ? fade : plain, gradient);
            else if (material && pass == Pass::Outline && material->outlineColor.a > 0)
                pen.Put(glyph, at, material->outlineWidth, material->outlineColor * fade, nullptr);
            else if (material && pass == Pass::Shadow && material->shadowColor.a > 0)
                pen.Put(glyph, at + material->shadowOffset * size, material->outlineWidth, material->shadowColor * fade,
                        nullptr);
        }
    }
}

} // namespace Engine
