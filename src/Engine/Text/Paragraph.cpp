/*
 * Cuts a text into runs that share a font, shapes each run and appends the results to one list of
 * glyphs. Lines are spans into that list, so they hold only while the paragraph is neither changed
 * nor destroyed. Breaking changes nothing and can be repeated for other widths.
 */
#include "Engine/Text/Paragraph.h"

namespace Engine {

namespace {

/// So that a text given exactly the width it has asked for does not wrap.
constexpr float Slack = 1e-3F;

// The main font comes first, then the fallbacks in order. When none has the character, the main
// font shows its glyph for missing ones.
const Font* FontFor(char32_t code, const Font& font, std::span<const Asset<Font>> fallbacks) {
    if (code == '\n')
        return nullptr;
    if (font.Has(code))
        return &font;
    const auto found = std::ranges::find_if(fallbacks, [code](const Asset<Font>& other) { return other->Has(code); });
    return found == fallbacks.end() ? &font : found->get();
}

} // namespace

Paragraph::Paragraph(std::span<const StyledCharacter> text, const Font& font, std::span<const Asset<Font>> fallbacks) {
    while (!text.empty()) {
        const Font* runFont = FontFor(text.front().code, font, fallbacks);
        std::size_t length = 1;
        // A null font ends the run at once, so each line break is a run of its own, as `AddRun`
        // expects.
        while (runFont && length < text.size() && FontFor(text[length].code, font, fallbacks) == runFont)
            ++length;
        AddRun(text.first(length), runFont);
        text = text.subspan(length);
    }
}

void Paragraph::AddRun(std::span<const StyledCharacter> run, const Font* font) {
    if (!font) {
        glyphs.push_back({nullptr, 0, 0, Vec2{0}, run.front().byte, true});
        return;
    }
    std::u32string codes;
    for (const StyledCharacter& character : run)
        codes += character.code;
    for (const ShapedGlyph& shaped : font->Shape(codes)) {
        // Several characters can merge into one glyph, which then takes the byte and look of the
        // first.
        const StyledCharacter& source = run[shaped.character];
        glyphs.push_back(
            {font, shaped.index, shaped.advance, shaped.offset, source.byte, source.code == ' ', source.look});
    }
}

std::vector<Paragraph::Line> Paragraph::Break(float maxWidth) const {
    std::vector<Line> lines;
    // `NextLine` returns at least one glyph, even if it is too wide, so this loop comes to an end.
    for (std::size_t next = 0; next < glyphs.size(); next += lines.back().glyphs.size())
        lines.push_back(NextLine(next, maxWidth + Slack));
    // A text that ends in a line break has an empty line after it, where a caret can stand.
    if (glyphs.empty() || !glyphs.back().font)
        lines.push_back({{}, 0, false});
    return lines;
}

Paragraph::Line Paragraph::NextLine(std::size_t first, float maxWidth) const {
    const auto rest = std::span{glyphs}.subspan(first);
    std::optional<Line> upToLastSpace;
    float pen = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Glyph& glyph = rest[i];
        if (!glyph.font)
            return {rest.first(i + 1), width, false};
        pen += glyph.advance;
        // Spaces may hang over the edge and never cause a break. With a limit of 5 and advances of
        // 1, "ab cd ef" reaches 6 at its second space and 7 at the "e", so the line is "ab cd "
        // with a width of 5.
        if (glyph.isSpace)
            upToLastSpace = {rest.first(i + 1), width, false};
        else if (pen > maxWidth && i > 0)
            return upToLastSpace.value_or(Line{rest.first(i), width, true});
        else
            width = pen;
    }
    return {rest, width, false};
}

} // namespace Engine
