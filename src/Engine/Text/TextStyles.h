#pragma once

#include "Engine/Text/Font.h"

#include <map>

namespace Engine {

template <class T>
class Schema;

/// Colours a text from the top of its capitals down to its baseline.
struct TextGradient {
    static void Describe(Schema<TextGradient>& schema);

    Color top = White;
    Color bottom = White;
};

/// What is drawn beneath a text. Lengths are in ems.
struct TextMaterial {
    static void Describe(Schema<TextMaterial>& schema);

    Color outlineColor;
    float outlineWidth = 0;
    Color shadowColor;
    Vec2 shadowOffset{0};
};

/// What all labels share, from text-styles.json: the typefaces, and the gradients and materials that tags can name.
struct TextStyles {
    static constexpr std::string_view Folder{};

    static void Describe(Schema<TextStyles>& schema);
    static const TextStyles& Current();

    /// Null for an unknown name.
    const TextGradient* Gradient(std::string_view name) const;
    const TextMaterial* Material(std::string_view name) const;

    Asset<Font> font;
    std::vector<Asset<Font>> fallbackFonts; ///< Asked in this order for a character that a label's font lacks.
    std::map<std::string, TextGradient, std::less<>> gradients;
    std::map<std::string, TextMaterial, std::less<>> materials;
};

} // namespace Engine
