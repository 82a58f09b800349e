#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Paragraph.h"

namespace Engine {

class DrawList;

/// Row by row, which `TextBlock` relies on.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto NamesOf(TextAlign) {
    return NamesInOrder<TextAlign>("TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom",
                                   "BottomRight");
}

struct TextFormat {
    Asset<Font> font;  ///< Null: that of the text styles.
    float size = 48;   ///< Of an em.
    float minSize = 0; ///< Above 0, a text that does not fit its box shrinks down to this.
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool richText = true;
    TextLook look; ///< Where no tag says otherwise.
};

/// A text fitted into a box. It is shaped and broken into lines only when the text or the box's size changes.
class TextBlock {
public:
    void Set(std::string_view text, const TextFormat& textFormat);

    float UnwrappedWidth() const { return unwrappedWidth; }
    /// At the full size, in a box of that width.
    float HeightFor(float width);

    /// The middle of the caret when it stands before the character that starts at `byte`.
    Vec2 CaretPosition(Rect box, std::size_t byte);
    /// The byte that the caret nearest to `point` stands before.
    std::size_t ByteAt(Rect box, Vec2 point);

    /// `color` is that of the letters where no tag sets one; its alpha and `tint` hold for everything.
    void Draw(DrawList& list, const Basis& space, Rect box, Color color, Color tint = White);

private:
    class Pen;

    enum class Pass { Shadow, Outline, Face };

    void Fit(Vec2 extent);
    bool Fits(Vec2 extent) const;
    std::vector<Paragraph::Line> Break(float width, float em) const;
    float Pitch() const { return font->LineHeight() * format.lineSpacing; }
    Vec2 LineStart(Rect box, std::size_t line) const;
    void DrawPass(Pass pass, const Pen& pen, Rect box, Color plain, Color fade) const;

    TextFormat format;
    Asset<Font> font;
    Paragraph paragraph;
    std::size_t byteCount = 0;
    float capHeight = 0;
    float unwrappedWidth = 0;
    bool hasMaterial = false;

    std::optional<Vec2> measured; ///< The last width asked about, and the height for it.
    std::optional<Vec2> fittedTo;
    std::vector<Paragraph::Line> lines;
    float size = 0;

    float lastPixelsPerEm = 0;
};

} // namespace Engine
