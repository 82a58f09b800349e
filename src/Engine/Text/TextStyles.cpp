/*
 * Binds the text style structures to schema fields and looks gradients and materials up by name.
 * Current returns the shared catalogue entry, and Gradient and Material return pointers into that
 * entry's maps, so such a pointer is valid only while its map element exists.
 */
#include "Engine/Text/TextStyles.h"

#include "Engine/Scene/SceneFields.h"

namespace Engine {

namespace {
template <class Style>
const Style* Named(const std::map<std::string, Style, std::less<>>& styles, std::string_view name) {
    // The maps order with std::less<>, so a string_view is compared directly and no std::string is
    // built.
    const auto found = styles.find(name);
    return found == styles.end() ? nullptr : &found->second;
}
} // namespace

void TextGradient::Describe(Schema<TextGradient>& schema) {
    schema.Field("top", &TextGradient::top).Field("bottom", &TextGradient::bottom);
}

void TextMaterial::Describe(Schema<TextMaterial>& schema) {
    schema.Field("outlineColor", &TextMaterial::outlineColor)
        .Field("outlineWidth", &TextMaterial::outlineWidth)
        .Field("shadowColor", &TextMaterial::shadowColor)
        .Field("shadowOffset", &TextMaterial::shadowOffset);
}

void TextStyles::Describe(Schema<TextStyles>& schema) {
    schema.Field("font", &TextStyles::font)
        .Field("fallbackFonts", &TextStyles::fallbackFonts)
        .Field("gradients", &TextStyles::gradients)
        .Field("materials", &TextStyles::materials);
}

const TextStyles& TextStyles::Current() {
    // Dereferences the result at once, so the catalogue has to hold this entry before the first
    // call.
    return *Catalogue::Current().Get<TextStyles>("text-styles");
}

const TextGradient* TextStyles::Gradient(std::string_view name) const {
    return Named(gradients, name);
}

const TextMaterial* TextStyles::Material(std::string_view name) const {
    return Named(materials, name);
}

} // namespace Engine
