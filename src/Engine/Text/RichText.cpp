/*
 * Decodes text into characters that remember their byte offsets and, for rich text, the look that
 * the open tags give them. Each kind of tag has its own stack, so tags of different kinds may
 * overlap without being nested. Offsets count in the text with its tags, so a position among the
 * shown characters leads back to the source.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Data/Fields.h"

#include <hb.h>

namespace Engine {

namespace {

// Bounds the search for the closing bracket, so that a text full of lone `<` does not get scanned
// to its end for each one.
constexpr std::size_t LongestTag = 64;

/// The values of one kind of tag that are open, the innermost last.
template <class Value>
class OpenTags {
public:
    explicit OpenTags(std::string_view tagName) : name(tagName) {}

    /// `tag` is what stands between the angle brackets; `lookUp` gives an empty value for a bad argument.
    template <class LookUp>
    bool Apply(std::string_view tag, LookUp lookUp) {
        // A closing tag with nothing open falls through to the next check, which refuses it
        // because of its slash.
        if (tag.starts_with('/') && tag.substr(1) == name && !values.empty()) {
            values.pop_back();
            return true;
        }
        // The equals sign must follow the name directly, so "colors=" does not pass for "color".
        if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('='))
            return false;
        const Value value = lookUp(tag.substr(name.size() + 1));
        if (value)
            values.push_back(value);
        return static_cast<bool>(value);
    }

    Value Innermost() const { return values.empty() ? Value{} : values.back(); }

private:
    std::string_view name;
    std::vector<Value> values;
};

struct Markup {
    /// The length of the valid tag that `text` starts with, which is then in force; otherwise 0.
    std::size_t TakeTag(std::string_view text) {
        // For `<color=#FF0000>` the bracket is found at 14 and the result is 15, the first byte
        // after the tag.
        const std::size_t end = text.starts_with('<') ? text.substr(0, LongestTag).find('>') : std::string_view::npos;
        if (end == std::string_view::npos)
            return 0;
        const std::string_view tag = text.substr(1, end - 1);
        // Stops at the first kind that accepts the tag, so one tag changes no more than one stack.
        const bool valid = colors.Apply(tag, ParseColor) ||
                           gradients.Apply(tag, [this](std::string_view name) { return styles.Gradient(name); }) ||
                           materials.Apply(tag, [this](std::string_view name) { return styles.Material(name); });
        return valid ? end + 1 : 0;
    }

    TextLook Look() const { return {colors.Innermost(), gradients.Innermost(), materials.Innermost()}; }

    const TextStyles& styles;
    OpenTags<std::optional<Color>> colors{"color"};
    OpenTags<const TextGradient*> gradients{"gradient"};
    OpenTags<const TextMaterial*> materials{"material"};
};

} // namespace

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> decoder{hb_buffer_create(), &hb_buffer_destroy};
    // An empty view may hold a null pointer. The buffer then stays empty and the count is 0.
    if (!text.empty())
        hb_buffer_add_utf8(decoder.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(decoder.get(), &count);
    std::vector<StyledCharacter> characters;
    // Before shaping, `codepoint` is still the Unicode character, and the cluster is the byte
    // where it starts: "é!" gives 0 and 2.
    for (unsigned i = 0; i < count; ++i)
        characters.push_back({decoded[i].codepoint, decoded[i].cluster});
    return characters;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyles& styles) {
    Markup markup{styles};
    std::vector<StyledCharacter> shown;
    std::size_t tagEnd = 0;
    for (const StyledCharacter& character : ParsePlainText(text)) {
        // Looks for a tag only outside of one. In `<color=#FF0000>A`, byte 0 moves `tagEnd` to 15
        // and the characters up to byte 14 are dropped. At byte 15 there is no tag, `tagEnd` stays
        // at 15, and the "A" is shown in red. A tag that directly follows another is found in the
        // same way.
        if (character.byte >= tagEnd)
            tagEnd = character.byte + markup.TakeTag(text.substr(character.byte));
        if (character.byte >= tagEnd)
            shown.push_back({character.code, character.byte, markup.Look()});
    }
    return shown;
}

} // namespace Engine
