#pragma once

#include "Engine/Text/TextStyles.h"

#include <optional>

namespace Engine {

/// What the tags around a character ask for. Where they ask nothing, the label's own look holds.
struct TextLook {
    std::optional<Color> color;
    const TextGradient* gradient = nullptr;
    const TextMaterial* material = nullptr;
};

struct StyledCharacter {
    char32_t code;
    std::size_t byte; ///< Where it starts in the text.
    TextLook look;
};

/// Decodes UTF-8. Each byte that is not part of a valid character becomes the replacement character.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

/// The same, with `<color=#RRGGBB>`, `<gradient=Name>`, `<material=Name>` and their closing tags applied. Anything
/// else, such as an unknown name or a closing tag that closes nothing, stays in the text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyles& styles);

} // namespace Engine
