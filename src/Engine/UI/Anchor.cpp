/*
 * Turns an anchor into fractions of a rectangle and reads insets from JSON.
 */
#include "Engine/UI/Anchor.h"

#include "Engine/Data/Fields.h"

namespace Engine {

Rect FractionsOf(Anchor anchor) {
    // Rows are indexed by the enum's value, so both must keep the same order. The size comes from
    // the list of names.
    constexpr std::array<Rect, NamesOf(Anchor{}).size()> Fractions{{
        {{0, 1}, {0, 1}},         // TopLeft
        {{0.5, 1}, {0.5, 1}},     // Top
        {{1, 1}, {1, 1}},         // TopRight
        {{0, 0.5}, {0, 0.5}},     // Left
        {{0.5, 0.5}, {0.5, 0.5}}, // Center
        {{1, 0.5}, {1, 0.5}},     // Right
        {{0, 0}, {0, 0}},         // BottomLeft
        {{0.5, 0}, {0.5, 0}},     // Bottom
        {{1, 0}, {1, 0}},         // BottomRight
        {{0, 1}, {1, 1}},         // StretchTop
        {{0, 0.5}, {1, 0.5}},     // StretchX
        {{0, 0}, {1, 0}},         // StretchBottom
        {{0, 0}, {0, 1}},         // StretchLeft
        {{0.5, 0}, {0.5, 1}},     // StretchY
        {{1, 0}, {1, 1}},         // StretchRight
        {{0, 0}, {1, 1}},         // Stretch
    }};
    return Fractions.at(static_cast<std::size_t>(anchor));
}

void FieldType<Insets>::Read(const FieldSource& source, Insets& insets) {
    if (const auto sides = source.json.IsArray() ? source.json.Items() : std::vector<Json>{}; sides.size() == 4) {
        // The file order is left, top, right, bottom: [1, 2, 3, 4] gives low {1, 4} and high {3,
        // 2}.
        insets = {{sides[0].Float(), sides[3].Float()}, {sides[2].Float(), sides[1].Float()}};
    } else {
        // A pair serves opposite sides alike: [8, 4] puts 8 left and right, 4 below and above.
        ReadField(source, insets.low);
        insets.high = insets.low;
    }
}

} // namespace Engine
