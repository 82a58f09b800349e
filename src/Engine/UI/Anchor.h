#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// Also the index of a vector's part.
enum Axis { Horizontal, Vertical };

constexpr auto NamesOf(Axis) {
    return NamesInOrder<Axis>("Horizontal", "Vertical");
}

constexpr Axis Across(Axis axis) {
    return axis == Horizontal ? Vertical : Horizontal;
}

/// A point, an edge, a middle line or the whole of a rectangle.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    StretchTop,
    StretchX,
    StretchBottom,
    StretchLeft,
    StretchY,
    StretchRight,
    Stretch,
};

constexpr auto NamesOf(Anchor) {
    return NamesInOrder<Anchor>("TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom",
                                "BottomRight", "StretchTop", "StretchX", "StretchBottom", "StretchLeft", "StretchY",
                                "StretchRight", "Stretch");
}

/// In fractions of the rectangle, from its bottom left corner.
Rect FractionsOf(Anchor anchor);

/// Room along the inside of a rectangle's edges.
struct Insets {
    Vec2 Total() const { return low + high; }
    Rect Shrink(const Rect& area) const { return {area.min + low, area.max - high}; }

    Vec2 low{0};  ///< Left and bottom.
    Vec2 high{0}; ///< Right and top.
};

template <class T>
struct FieldType;
struct FieldSource;

/// One number, `[x, y]` or `[left, top, right, bottom]`.
template <>
struct FieldType<Insets> {
    static void Read(const FieldSource& source, Insets& insets);
};

} // namespace Engine
