#pragma once

#include "Engine/Text/TextBlock.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Engine {

/// A label. Unlike other graphics it lets pointers through unless told otherwise. For its tags, see `ParseRichText`.
class Text : public Graphic, public Measurable {
public:
    static void Describe(Schema<Text>& schema);

    Text() { SetCatchesPointer(false); }

    /// Forgets the glyphs rendered from the fallback fonts; those still in use are rendered again.
    static void DropFallbackGlyphs();

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Switched off, tags show as they are written.
    void SetRichText(bool value);
    void SetWrap(bool value);
    float FontSize() const { return size; }

    float PreferredSize(Axis axis) const override;
    /// The middle of the caret before the character that starts at that byte, in the object's own space.
    Vec2 CaretPosition(std::size_t byteIndex) const {
        return Block().CaretPosition(Rectangle().LocalRect(), byteIndex);
    }
    std::size_t IndexAt(Vec2 localPoint) const { return Block().ByteAt(Rectangle().LocalRect(), localPoint); }

    void Draw(const Painter& painter) override;

private:
    void Changed();
    TextBlock& Block() const;

    std::string text;
    Asset<Font> font;
    float size = 48;
    float minSize = 0;
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool richText = true;
    const TextGradient* gradient = nullptr;
    const TextMaterial* material = nullptr;

    mutable TextBlock block;
    mutable bool shaped = false;
};

} // namespace Engine
