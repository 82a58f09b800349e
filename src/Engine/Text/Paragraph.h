#pragma once

#include "Engine/Text/RichText.h"

#include <span>

namespace Engine {

/// A text shaped into glyphs and broken into lines. Lengths are in ems, so one shaping serves every size.
class Paragraph {
public:
    struct Glyph {
        const Font* font; ///< Null for a line break.
        unsigned index;
        float advance;
        Vec2 offset;
        std::size_t byte;
        bool isSpace;
        TextLook look;
    };

    struct Line {
        std::span<const Glyph> glyphs;
        float width; ///< Without the spaces at its end.
        bool splitsWord;
    };

    Paragraph() = default;
    /// The fonts must outlive the paragraph.
    Paragraph(std::span<const StyledCharacter> text, const Font& font, std::span<const Asset<Font>> fallbacks);

    /// Breaks at line breaks and, to stay within `maxWidth`, after spaces, or inside a word that is wider by itself.
    /// There is always at least one line.
    std::vector<Line> Break(float maxWidth) const;

private:
    void AddRun(std::span<const StyledCharacter> run, const Font* font);
    Line NextLine(std::size_t first, float maxWidth) const;

    std::vector<Glyph> glyphs;
};

} // namespace Engine
