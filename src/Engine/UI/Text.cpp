/*
 * Holds a label's text and style, and shapes them into `block` only when a result is needed. The
 * setters end in `Changed`, which marks the block stale and invalidates the layout; measuring,
 * caret lookups and drawing all go through `Block`, which shapes it again if it is stale.
 */
#include "Engine/UI/Text.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Text/GlyphCache.h"
#include "Engine/UI/Painter.h"

namespace Engine {

namespace {

const ComponentType<Text> TextType;

// The lookup is a template argument, so one reader serves both gradients and materials.
template <class Style, const Style* (TextStyles::*LookUp)(std::string_view) const>
struct NamedStyleField {
    static void Read(const FieldSource& source, const Style*& style) {
        // Null means no style, while a name that is not found is reported as a failure.
        style = source.json.IsNull() ? nullptr : (TextStyles::Current().*LookUp)(source.json.Text());
        if (!style && !source.json.IsNull())
            source.json.Fail("text-styles.json has no such name");
    }
};

} // namespace

template <>
struct FieldType<const TextGradient*> : NamedStyleField<TextGradient, &TextStyles::Gradient> {};

template <>
struct FieldType<const TextMaterial*> : NamedStyleField<TextMaterial, &TextStyles::Material> {};

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("size", &Text::size)
        .Field("minSize", &Text::minSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText)
        .Field("gradient", &Text::gradient)
        .Field("material", &Text::material)
        .Handler("SetText", &Text::SetText);
}

void Text::DropFallbackGlyphs() {
    GlyphCache::Current().DropFallbackGlyphs();
}

void Text::SetText(std::string value) {
    // Setting the same text again costs neither shaping nor layout.
    if (text == value)
        return;
    text = std::move(value);
    Changed();
}

void Text::SetWrap(bool value) {
    wrap = value;
    Changed();
}

void Text::SetRichText(bool value) {
    richText = value;
    Changed();
}

float Text::PreferredSize(Axis axis) const {
    // The height depends on the rectangle's current width, so the width must be set before the
    // height is asked for.
    return axis == Horizontal ? Block().UnwrappedWidth() : Block().HeightFor(Rectangle().Width());
}

void Text::Draw(const Painter& painter) {
    Block().Draw(painter.list, painter.space, Rectangle().LocalRect(), GetColor(), painter.tint);
}

void Text::Changed() {
    shaped = false;
    Layout::Invalidate();
}

TextBlock& Text::Block() const {
    // Whatever changes one of these values has to clear `shaped`, or the old shape is kept.
    if (!shaped)
        block.Set(text, {font, size, minSize, lineSpacing, align, wrap, richText, {{}, gradient, material}});
    shaped = true;
    return block;
}

} // namespace Engine
