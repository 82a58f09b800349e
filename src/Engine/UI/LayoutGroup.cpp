/*
 * Gives layout groups their shared arithmetic: which children take part, how much room the padding
 * leaves, and where an aligned length begins. Offsets run from the left or top, and Place turns
 * them into local coordinates, where y points up.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Data/Schema.h"

namespace Engine {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("align", &LayoutGroup::align);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Object* child : Owner().Children()) {
        if (auto* item = child->Get<RectTransform>(); item && child->IsActive() && !item->IgnoresLayout())
            items.push_back(item);
    }
    return items;
}

float LayoutGroup::Room(Axis axis) const {
    return Rectangle().GetSize()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const Vec2 point = FractionsOf(align).Centre();
    // Vertical fractions count from the bottom, hence the flip. Centred, 80 in a room of 200
    // starts at 60; a length beyond the room gives a negative start unless aligned to the start.
    return (Room(axis) - length) * (axis == Horizontal ? point.x : 1 - point.y);
}

void LayoutGroup::Place(RectTransform& item, Axis axis, float start, float length) const {
    const Rect room = padding.Shrink(Rectangle().LocalRect());
    item.SetSpan(axis, axis == Horizontal ? room.min.x + start : room.max.y - start - length, length);
}

} // namespace Engine
